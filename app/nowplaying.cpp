/*
 * Shows what the window pushes in through the setters, each writing to one label of a small grid
 * beside the logo. The labels are also the store for the texts: the getters read them back, so a
 * label that is hidden is cleared as well, and its getter then returns an empty string. The
 * station, title and state labels keep their whole text apart from the shortened one on screen,
 * and the getters return the whole one.
 */
#include "app/nowplaying.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>

namespace
{
constexpr int logoSize = 48;
} // namespace

// One line of text that shortens itself with "…" when it does not fit; the whole text is
// then its tool tip.
class ElidedLabel final : public QLabel
{
public:
    using QLabel::QLabel;

    void setFullText(const QString &text)
    {
        full = text;
        updateText();
    }
    const QString &fullText() const { return full; }

    // A plain QLabel asks for at least the width of its text, which would keep the window from
    // getting narrower. With a minimum width of 0 the layout may squeeze the label, and the text
    // is shortened instead.
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        // Shortened afresh from the whole text at each new width, so words cut off earlier come
        // back when the label widens.
        updateText();
    }

private:
    void updateText()
    {
        const QString shown = fontMetrics().elidedText(full, Qt::ElideRight, width());
        setText(shown);
        setToolTip(shown == full ? QString() : full);
    }

    QString full;
};

NowPlaying::NowPlaying(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nowPlaying"));
    logoLabel = new QLabel(this);
    logoLabel->setFixedSize(logoSize, logoSize);
    logoLabel->setAlignment(Qt::AlignCenter);
    stationLabel = new ElidedLabel(this);
    stationLabel->setObjectName(QStringLiteral("nowPlayingStation"));
    QFont bold = stationLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    stationLabel->setFont(bold);
    titleLabel = new ElidedLabel(this);
    titleLabel->setObjectName(QStringLiteral("nowPlayingTitle"));
    stateLabel = new ElidedLabel(this);
    stateLabel->setObjectName(QStringLiteral("nowPlayingState"));
    markLabel = new QLabel(this);
    markLabel->setObjectName(QStringLiteral("nowPlayingMark"));
    sleepLabel = new QLabel(this);
    sleepLabel->setObjectName(QStringLiteral("nowPlayingSleep"));
    markLabel->hide();
    sleepLabel->hide();
    behindLabel = new QLabel(this);
    behindLabel->setObjectName(QStringLiteral("nowPlayingBehind"));
    behindLabel->hide();

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(logoLabel, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(stationLabel, 0, 1, 1, 2);
    grid->addWidget(titleLabel, 1, 1, 1, 2);
    grid->addWidget(stateLabel, 2, 1);
    auto *side = new QHBoxLayout;
    side->addWidget(markLabel);
    side->addWidget(sleepLabel);
    side->addWidget(behindLabel);
    grid->addLayout(side, 2, 2, Qt::AlignRight);
    // The spare width goes to the texts; the marks at the right of the state's row take only what
    // they need.
    grid->setColumnStretch(1, 1);
    setLogo(QImage());
}

void NowPlaying::setLogo(const QImage &logo)
{
    ownLogo = !logo.isNull();
    // Scaled to fit the square with its proportions kept: a 200x100 logo becomes 48x24, centred by
    // the label.
    const QImage shown = ownLogo ? logo : QImage(QStringLiteral(":/img/app-icon.png"));
    logoLabel->setPixmap(QPixmap::fromImage(
        shown.scaled(logoSize, logoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void NowPlaying::setStation(const QString &name)
{
    stationLabel->setFullText(name);
}

void NowPlaying::setTitle(const QString &title)
{
    titleLabel->setFullText(title);
}

void NowPlaying::setState(const QString &text, bool failed)
{
    stateFailed = failed;
    stateLabel->setFullText(text);
    // An empty style sheet takes away the red left by an earlier failure.
    stateLabel->setStyleSheet(failed ? QStringLiteral("color: #c0392b;") : QString());
}

void NowPlaying::setMark(Mark mark)
{
    currentMark = mark;
    switch (mark) {
    case Mark::None:
        markLabel->clear();
        break;
    case Mark::Recording:
        markLabel->setText(tr("\u25cf Recording"));
        break;
    case Mark::Saved:
        markLabel->setText(tr("Saved \u2713"));
        break;
    case Mark::TooShort:
        markLabel->setText(tr("Too short, not kept"));
        break;
    }
    markLabel->setVisible(mark != Mark::None);
}

void NowPlaying::setSleepLeft(int seconds)
{
    if (seconds <= 0) {
        sleepLabel->clear();
        sleepLabel->hide();
        return;
    }
    // Seconds are padded to two digits and minutes do not roll over into hours: 125 gives "2:05",
    // 3600 gives "60:00".
    sleepLabel->setText(
        tr("Sleep in %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
    sleepLabel->show();
}

QString NowPlaying::station() const
{
    return stationLabel->fullText();
}

QString NowPlaying::title() const
{
    return titleLabel->fullText();
}

QString NowPlaying::state() const
{
    return stateLabel->fullText();
}

QString NowPlaying::markText() const
{
    return markLabel->text();
}

QString NowPlaying::sleepText() const
{
    return sleepLabel->text();
}

void NowPlaying::setBehindLive(double seconds, bool paused)
{
    // Fractions are dropped and negative values count as 0, so 0.9 seconds behind shows nothing
    // while playing, but "Paused, 0:00 behind live" when paused.
    const int behind = qMax(0, int(seconds));
    if (behind == 0 && !paused) {
        behindLabel->clear();
        behindLabel->hide();
        return;
    }
    const QString time =
        QStringLiteral("%1:%2").arg(behind / 60).arg(behind % 60, 2, 10, QLatin1Char('0'));
    behindLabel->setText(paused ? tr("Paused, %1 behind live").arg(time)
                                : tr("%1 behind live").arg(time));
    behindLabel->show();
}

QString NowPlaying::behindText() const
{
    return behindLabel->text();
}
