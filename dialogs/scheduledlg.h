#pragma once

#include "directory/schedulestore.h"

#include <QDialog>
#include <QList>
#include <QPair>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// Edit > "Scheduled recordings...": the schedules kept in the user's data, with Add and
// Remove. A station is one of those offered (name and address) or an address typed in.
class ScheduleDlg final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ScheduleDlg)

public:
    explicit ScheduleDlg(ScheduleStore *scheduleStore, QWidget *parent = nullptr);

    // The stations the combo offers, as (name, address).
    void setStations(const QList<QPair<QString, QString>> &stations);
    // Lists the stored schedules again.
    void reload();

    // The schedule the fields describe; its address is empty when none was given.
    Schedule edited() const;
    QListWidget *list() const { return schedules; }

signals:
    void schedulesChanged();

private:
    void add();
    void removeCurrent();
    static QString describe(const Schedule &schedule, const QDateTime &now);

    ScheduleStore *store;
    QListWidget *schedules = nullptr;
    QComboBox *station = nullptr;
    QDateTimeEdit *start = nullptr;
    QSpinBox *minutes = nullptr;
    QList<QCheckBox *> days;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;
    QLabel *message = nullptr;
    QLabel *emptyHint = nullptr;
};
