// The stations' cut offsets: what each station taught of the delay between its titles and its
// songs' true starts, kept in user.db by its key and shown with its details.
#include "app/mainwindow.h"

#include "directory/cutoffsets.h"
#include "engine/audioengine.h"
#include "recording/cutoffsetlearner.h"

#include <QInputDialog>
#include <QLocale>
#include <QMenu>

#include <cmath>

void MainWindow::playCutOffsets(const QString &stationKey)
{
    playingCutKey = stationKey;
    const CutOffset kept = cutOffsets->offset(stationKey);
    engine->setCutOffsets(stationKey, kept.finds, kept.manual);
}

StationRecording::Options MainWindow::withCutOffsets(StationRecording::Options options,
                                                     const QString &stationKey) const
{
    if (stationKey.isEmpty())
        return options;
    const CutOffset kept = cutOffsets->offset(stationKey);
    options.cutKey = stationKey;
    options.cutFinds = kept.finds;
    options.cutOffset = kept.manual;
    return options;
}

void MainWindow::keepCutFinds(const QString &stationKey, const QList<double> &finds)
{
    cutOffsets->setFinds(stationKey, finds);
    if (stationKey == playingCutKey)
        showStationDetails();
}

// "titles come 3.2 s early" (or late) for the station playing, once its offset is known.
QString MainWindow::cutOffsetDetail() const
{
    if (playingCutKey.isEmpty())
        return QString();
    const CutOffset kept = cutOffsets->offset(playingCutKey);
    const std::optional<double> offset =
        kept.manual ? kept.manual : CutOffsetLearner(kept.finds).estimate();
    if (!offset)
        return QString();
    const QString seconds = QLocale().toString(std::abs(*offset), 'f', 1);
    if (std::abs(*offset) < 0.05)
        return tr("titles come on time");
    return *offset > 0 ? tr("titles come %1 s early").arg(seconds)
                       : tr("titles come %1 s late").arg(seconds);
}

// "Set cut offset..." and, for an offset set by hand, "Reset cut offset": the listener's own
// delay for the station, which wins over the one learned.
void MainWindow::addCutOffsetEntries(QMenu *menu, const QString &stationKey)
{
    if (stationKey.isEmpty())
        return;
    const CutOffset kept = cutOffsets->offset(stationKey);
    menu->addAction(tr("Set cut offset..."), this, [this, stationKey] {
        const CutOffset now = cutOffsets->offset(stationKey);
        const double shown =
            now.manual ? *now.manual : CutOffsetLearner(now.finds).estimate().value_or(0.0);
        bool ok = false;
        const double seconds = QInputDialog::getDouble(
            this, tr("Cut offset"),
            tr("Seconds from a title to its song's start (positive when the station's titles "
               "come early, negative when they come late):"),
            shown, -CutOffsetLearner::maxOffsetSeconds, CutOffsetLearner::maxOffsetSeconds, 1, &ok);
        if (ok)
            setManualCutOffset(stationKey, seconds);
    });
    QAction *reset = menu->addAction(tr("Reset cut offset"), this, [this, stationKey] {
        setManualCutOffset(stationKey, std::nullopt);
    });
    reset->setEnabled(kept.manual.has_value());
}

void MainWindow::setManualCutOffset(const QString &stationKey, std::optional<double> seconds)
{
    if (!cutOffsets->setManual(stationKey, seconds)) {
        showNotice(tr("The cut offset could not be kept: %1").arg(cutOffsets->path()));
        return;
    }
    engine->setRecordingsCutOffset(stationKey, seconds);
    if (stationKey == playingCutKey) {
        playCutOffsets(stationKey);
        showStationDetails();
    }
}
