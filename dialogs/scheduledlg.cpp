/*
 * Lists the stored schedules and turns the form under the list into new ones. Add reads the fields
 * through edited(), hands the result to the store and, once that has worked, lists the store again
 * and emits schedulesChanged(). Remove ends the same way, starting from the id kept in the chosen
 * row. The store holds the data and the list widget only mirrors it, so a change goes to the store
 * first and reload() follows. The constructor already reads the store, which must be valid by then
 * and stay so while the dialog is used.
 */
#include "dialogs/scheduledlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

ScheduleDlg::ScheduleDlg(ScheduleStore *scheduleStore, QWidget *parent)
    : QDialog(parent), store(scheduleStore)
{
    setWindowTitle(tr("Scheduled recordings"));
    auto *layout = new QVBoxLayout(this);
    schedules = new QListWidget(this);
    layout->addWidget(schedules);
    // Said instead of an empty list.
    emptyHint = new QLabel(tr("No recordings are planned. Choose a station, when to start and "
                              "how long, then Add."),
                           this);
    emptyHint->setObjectName(QStringLiteral("emptyHint"));
    emptyHint->setWordWrap(true);
    layout->addWidget(emptyHint);

    auto *form = new QFormLayout;
    station = new QComboBox(this);
    station->setEditable(true);
    // With the default policy, Enter would insert the typed address as an item without data;
    // edited() would then find that item and take its empty data for the address.
    station->setInsertPolicy(QComboBox::NoInsert);
    station->setToolTip(tr("A station from the list, or a stream address"));
    form->addRow(tr("Station:"), station);
    start = new QDateTimeEdit(QDateTime::currentDateTime().addSecs(3600), this);
    start->setCalendarPopup(true);
    form->addRow(tr("Start:"), start);
    minutes = new QSpinBox(this);
    // From one minute to a whole day: 24 * 60 = 1440 minutes, which edited() turns into 86400
    // seconds.
    minutes->setRange(1, 24 * 60);
    minutes->setValue(60);
    minutes->setSuffix(tr(" min"));
    form->addRow(tr("Length:"), minutes);
    auto *dayRow = new QHBoxLayout;
    // Qt numbers the days from 1, Monday, to 7, Sunday. The box of a day therefore sits at
    // days[day - 1], which edited() relies on.
    for (int day = 1; day <= 7; ++day) {
        auto *box = new QCheckBox(QLocale().dayName(day, QLocale::ShortFormat), this);
        days.append(box);
        dayRow->addWidget(box);
    }
    form->addRow(tr("Repeat on:"), dayRow);
    layout->addLayout(form);
    message = new QLabel(this);
    layout->addWidget(message);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    addButton = buttons->addButton(tr("Add"), QDialogButtonBox::ActionRole);
    removeButton = buttons->addButton(tr("Remove"), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(addButton, &QPushButton::clicked, this, &ScheduleDlg::add);
    connect(removeButton, &QPushButton::clicked, this, &ScheduleDlg::removeCurrent);
    // Comes last: it fills the list and switches the hint, so both must exist.
    reload();
}

void ScheduleDlg::setStations(const QList<QPair<QString, QString>> &stations)
{
    station->clear();
    for (const auto &s : stations)
        station->addItem(s.first, s.second);
}

Schedule ScheduleDlg::edited() const
{
    Schedule s;
    const QString text = station->currentText().trimmed();
    // Looked up by text because the combo's current index can still point at the item chosen
    // before the user typed something else.
    const int index = station->findText(text);
    if (index >= 0) {
        s.stationName = text;
        s.address = station->itemData(index).toString();
    } else {
        s.stationName = text;
        s.address = text;
    }
    s.start = start->dateTime();
    s.lengthSeconds = minutes->value() * 60;
    // Monday is bit 0 and Sunday bit 6: Monday and Wednesday ticked set 1 and 4.
    for (int day = 1; day <= 7; ++day)
        if (days[day - 1]->isChecked())
            s.weekdays |= 1 << (day - 1);
    return s;
}

QString ScheduleDlg::describe(const Schedule &s, const QDateTime &now)
{
    QString when;
    if (!s.repeats()) {
        when = QLocale().toString(s.start, QLocale::ShortFormat);
    } else {
        QStringList names;
        for (int day = 1; day <= 7; ++day)
            if (s.onWeekday(day))
                names << QLocale().dayName(day, QLocale::ShortFormat);
        when = tr("%1 at %2")
                   .arg(names.join(QStringLiteral(", ")),
                        QLocale().toString(s.start.time(), QLocale::ShortFormat));
    }
    // Seconds are rounded up to whole minutes: 3600 gives 60, 3601 gives (3601 + 59) / 60 = 61.
    const QString line =
        tr("%1: %2, %3 min").arg(s.stationName, when).arg((s.lengthSeconds + 59) / 60);
    // A single run that is over stays listed until removed; it will not come again.
    if (!s.repeats() && s.start.addSecs(s.lengthSeconds) <= now)
        return tr("%1 (over)").arg(line);
    return line;
}

void ScheduleDlg::reload()
{
    schedules->clear();
    // Taken once, so that every row is judged over or not at the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    for (const Schedule &s : store->schedules()) {
        auto *item = new QListWidgetItem(describe(s, now), schedules);
        // removeCurrent() finds the schedule by this id, so the row's text and position are free
        // to change.
        item->setData(Qt::UserRole, s.id);
    }
    emptyHint->setVisible(schedules->count() == 0);
    schedules->setVisible(schedules->count() > 0);
}

void ScheduleDlg::add()
{
    const Schedule s = edited();
    if (s.address.isEmpty()) {
        message->setText(tr("Choose a station or type its address."));
        return;
    }
    if (!store->add(s)) {
        message->setText(tr("The schedule could not be kept: %1").arg(store->path()));
        return;
    }
    message->clear();
    reload();
    emit schedulesChanged();
}

void ScheduleDlg::removeCurrent()
{
    const QListWidgetItem *item = schedules->currentItem();
    if (!item)
        return;
    // The id is read before reload(), which deletes the item.
    store->remove(item->data(Qt::UserRole).toLongLong());
    reload();
    emit schedulesChanged();
}
