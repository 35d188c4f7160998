#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;
class ElidedLabel;

// The area above the cover strip that says what plays: the station's logo and name, the
// current title, the state in words, what becomes of the current song (recording, saved,
// too short) and the sleep timer's countdown. It decides nothing: the window tells it
// each of these through the setters and it shows them.
class NowPlaying final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(NowPlaying)

public:
    // What becomes of the song now playing.
    enum class Mark { None, Recording, Saved, TooShort };

    explicit NowPlaying(QWidget *parent = nullptr);

    // The station's logo; a null image shows the program's icon.
    void setLogo(const QImage &logo);
    void setStation(const QString &name);
    void setTitle(const QString &title);
    // The state in words ("Playing", "Can't connect", ...); failed shows it as a problem.
    void setState(const QString &text, bool failed = false);
    void setMark(Mark mark);
    // The sleep timer's time left; 0 or less hides it.
    void setSleepLeft(int seconds);
    // How far behind live the sound is, and whether it is paused; 0 and not paused hides it.
    void setBehindLive(double seconds, bool paused);
    QString behindText() const;

    QString station() const;
    QString title() const;
    QString state() const;
    bool failed() const { return stateFailed; }
    Mark mark() const { return currentMark; }
    // The texts shown for the mark and the sleep timer; empty when hidden.
    QString markText() const;
    QString sleepText() const;
    bool hasOwnLogo() const { return ownLogo; }

private:
    QLabel *logoLabel = nullptr;
    ElidedLabel *stationLabel = nullptr;
    ElidedLabel *titleLabel = nullptr;
    ElidedLabel *stateLabel = nullptr;
    QLabel *markLabel = nullptr;
    QLabel *sleepLabel = nullptr;
    QLabel *behindLabel = nullptr;
    Mark currentMark = Mark::None;
    bool stateFailed = false;
    bool ownLogo = false;
};
