// The player's decisions on their own: a script of events against a clock the test moves, no
// socket, no sound device, no waiting.
#include "playback/playbackpolicy.h"

#include <QStandardPaths>
#include <QTest>

#include <limits>

// Checks the policy's reconnect, stall, title and format-refusal decisions without a player. Each
// test slot takes its rows from the _data slot of the same name, builds a fresh Script, feeds it
// the row's events and compares the whole list of answers, so a missing, extra or misplaced answer
// fails the row. Script holds the clock the policy reads, and time passes in it through +N events
// alone. State carries over from event to event within a row but not between rows.
class TestPlaybackPolicy : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test and points QStandardPaths at its test locations, away from
    // the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void reconnect_data();
    void reconnect();
    void stallWatch_data();
    void stallWatch();
    void titles_data();
    void titles();
    void formatRefusals_data();
    void formatRefusals();
};

namespace
{
// Runs a script of space-separated events and returns what the policy answered, one entry per
// question. Events:
//   start      the user chose a station (new session, first connection)
//   try        a reconnect try starts ("try N" is answered)
//   body       the connection reached its body ("playing" when a try now plays)
//   audio      audio arrived
//   data       a byte arrived
//   end        the connection ended by itself: "report", "giveup", "reconnect@T" or
//              "dropped, reconnect@T" (T on the test clock)
//   stop       the owner stopped
//   on / off   reconnecting switched on or off
//   +N         N milliseconds pass
//   watch?     "watch" or "no watch"
//   stalled?   "stalled" or "N left"
//   T:text     a title ("T:text" when announced, "kept" when not)
//   refuse     the output refused the format: "retune" or "give up"
//   open       an output was opened
//   wake       the computer woke or the network came back while connected: "none" or
//              "[dropped, ]reconnect@T"; "wake-waiting" the same while a try was waited for
struct Script {
    // Declared before policy so that it already has its value when the policy is built with a
    // clock that reads it. Answers are given relative to this start, hence the 1000000 subtracted
    // from reconnectAt below.
    qint64 now = 1000000;
    // The clock captures this Script's address, so the Script has to stay in place for as long as
    // its policy is used.
    PlaybackPolicy policy{[this] { return now; }};

    QStringList run(const QString &events)
    {
        QStringList out;
        // Spaces separate events, so a title in a script cannot contain one.
        for (const QString &e : events.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (e == "start") {
                policy.startSession();
                // The session comes first, then its first connection. Later connections of the
                // session go through startTry instead, which is how the policy can tell a try from
                // a fresh start.
                policy.startConnection();
            } else if (e == "try") {
                out << QStringLiteral("try %1").arg(policy.startTry());
            } else if (e == "body") {
                // The first connection's body gives no answer, so "start body end" yields just the
                // answer to "end".
                if (policy.onBody())
                    out << "playing";
            } else if (e == "audio") {
                policy.onAudio();
            } else if (e == "data") {
                policy.onData();
            } else if (e == "end") {
                // Stands for a connection that ended without the owner asking; the owner's own
                // stop is endSession.
                const PlaybackPolicy::Decision d = policy.onEnded();
                switch (d.kind) {
                case PlaybackPolicy::Decision::Report:
                    out << "report";
                    break;
                case PlaybackPolicy::Decision::GiveUp:
                    out << "giveup";
                    break;
                case PlaybackPolicy::Decision::Reconnect:
                    // "dropped" marks the end of a connection that had reached its body. A try
                    // that fails before its body gives a plain "reconnect@T".
                    out << QStringLiteral("%1reconnect@%2")
                               .arg(d.dropped ? "dropped, " : "")
                               .arg(d.reconnectAt - 1000000);
                    break;
                }
            } else if (e == "stop") {
                policy.endSession();
            } else if (e == "on" || e == "off") {
                policy.setReconnect(e == "on");
            } else if (e.startsWith('+')) {
                // Moves the clock without calling the policy, which notices the time at its next
                // question. Digits only after the plus: toLongLong returns 0 for anything else and
                // no time would pass.
                now += e.mid(1).toLongLong();
            } else if (e == "watch?") {
                out << (policy.watchesStall() ? "watch" : "no watch");
            } else if (e == "stalled?") {
                out << (policy.stalled() ? QStringLiteral("stalled")
                                         : QStringLiteral("%1 left").arg(policy.stallRemaining()));
            } else if (e.startsWith("T:")) {
                // An announced title is answered with the event itself, so the expected list
                // repeats the script's word.
                out << (policy.onTitle(e.mid(2)) ? e : QStringLiteral("kept"));
            } else if (e == "refuse") {
                out << (policy.onFormatRefused() == PlaybackPolicy::FormatDecision::GiveUp
                            ? "give up"
                            : "retune");
            } else if (e == "open") {
                policy.resetFormatRefusals();
            } else if (e == "wake" || e == "wake-waiting") {
                const PlaybackPolicy::Decision d = policy.onResumed(e == "wake-waiting");
                // Any decision other than Reconnect reads as "none" here, unlike at "end", where
                // Report and GiveUp are told apart.
                out << (d.kind != PlaybackPolicy::Decision::Reconnect
                            ? QStringLiteral("none")
                            : QStringLiteral("%1reconnect@%2")
                                  .arg(d.dropped ? "dropped, " : "")
                                  .arg(d.reconnectAt - 1000000));
            } else {
                // Ends the whole test program, so a misspelt event cannot pass as one that gives
                // no answer.
                qFatal("unknown event %s", qPrintable(e));
            }
        }
        return out;
    }
};
} // namespace

void TestPlaybackPolicy::reconnect_data()
{
    QTest::addColumn<int>("baseDelay");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QStringList>("answers");

    // The wait doubles with each failed try and counts from the moment of the failure: try 1 fails
    // at 6000 and waits 2000, giving 8000; try 4 fails at 20000 and waits 16000, giving 36000. The
    // end of try 5 gives up.
    QTest::newRow("drop after playing, station stays down")
        << 1000
        << "start body audio +5000 end +1000 try end +2000 try end +4000 try end +8000 try end "
           "+16000 try end"
        << QStringList{"dropped, reconnect@6000", "try 1", "reconnect@8000",  "try 2",
                       "reconnect@12000",         "try 3", "reconnect@20000", "try 4",
                       "reconnect@36000",         "try 5", "giveup"};
    // The clock stands still here, so each T is the wait itself: 1000, 2000, then 1000 again after
    // the audio.
    QTest::newRow("a try that brings audio starts the count over")
        << 1000 << "start body audio end try end try body audio end try end try end"
        << QStringList{
               "dropped, reconnect@1000", "try 1", "reconnect@2000", "try 2", "playing",
               "dropped, reconnect@1000", "try 1", "reconnect@2000", "try 2", "reconnect@4000"};
    // Reaching the body makes each end a "dropped" one but leaves the count alone, so the waits
    // still double: 10, 20, 40. A station that answers and closes at once therefore still runs out
    // of tries.
    QTest::newRow("a try that plays without audio still counts")
        << 10 << "start body audio end try body end try body end"
        << QStringList{"dropped, reconnect@10", "try 1", "playing",
                       "dropped, reconnect@20", "try 2", "playing",
                       "dropped, reconnect@40"};
    QTest::newRow("wake while playing: the connection is dropped and made again now")
        << 1000 << "start body audio +5000 wake" << QStringList{"dropped, reconnect@5000"};
    QTest::newRow("wake while a try is waited for: the wait is cut short")
        << 1000 << "start body audio end +300 wake-waiting try"
        << QStringList{"dropped, reconnect@1000", "reconnect@300", "try 1"};
    // Without the fresh count the last answer would be "try 2".
    QTest::newRow("wake after tries: the count starts over")
        << 1000 << "start body audio end try end +10 wake-waiting try"
        << QStringList{"dropped, reconnect@1000", "try 1", "reconnect@2000", "reconnect@10",
                       "try 1"};
    // Switching the option off before the start also shows that a new session keeps the setting.
    QTest::newRow("wake with reconnecting off: nothing")
        << 1000 << "off start body audio wake" << QStringList{"none"};
    QTest::newRow("wake before the station ever answered: nothing")
        << 1000 << "start wake" << QStringList{"none"};
    QTest::newRow("never reached its body: not retried")
        << 1000 << "start end" << QStringList{"report"};
    QTest::newRow("body without audio is worth a reconnect")
        << 1000 << "start body end" << QStringList{"dropped, reconnect@1000"};
    QTest::newRow("option off: a drop is not retried")
        << 1000 << "off start body audio end" << QStringList{"report"};
    // The same end without a try under way gives "report", as in the row above; once tries have
    // begun it is "giveup".
    QTest::newRow("option off during a try: gives up")
        << 1000 << "start body audio end try off end"
        << QStringList{"dropped, reconnect@1000", "try 1", "giveup"};
    // Two tries were made before the stop. Had they been kept, the last wait would be 4000 instead
    // of 1000.
    QTest::newRow("stop forgets the tries")
        << 1000 << "start body audio end try end try end stop start body end"
        << QStringList{"dropped, reconnect@1000", "try 1",
                       "reconnect@2000",          "try 2",
                       "reconnect@4000",          "dropped, reconnect@1000"};
    // As above but with no stop between: starting a session is enough to clear the count.
    QTest::newRow("a new station forgets the tries")
        << 1000 << "start body end try end try end start body end"
        << QStringList{"dropped, reconnect@1000", "try 1",
                       "reconnect@2000",          "try 2",
                       "reconnect@4000",          "dropped, reconnect@1000"};
    // The base is 1073741824 ms. Doubled it is 2147483648, one more than an int holds, so the wait
    // stays at 2147483647 and does not wrap to a negative number.
    QTest::newRow("longest wait is capped")
        << (1 << 30) << "start body end try end try end"
        << QStringList{"dropped, reconnect@1073741824", "try 1",
                       QStringLiteral("reconnect@%1").arg(std::numeric_limits<int>::max()), "try 2",
                       QStringLiteral("reconnect@%1").arg(std::numeric_limits<int>::max())};
}

void TestPlaybackPolicy::reconnect()
{
    QFETCH(int, baseDelay);
    QFETCH(QString, events);
    QFETCH(QStringList, answers);
    Script script;
    script.now = 1000000;
    // Set before the script runs, as the waits are worked out from it. The other tests leave it
    // alone, and their "reconnect@1000" answers rest on the default.
    script.policy.setBaseDelay(baseDelay);
    QCOMPARE(script.run(events), answers);
}

void TestPlaybackPolicy::stallWatch_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QStringList>("answers");

    QTest::newRow("no watch before the first body") << "start watch?" << QStringList{"no watch"};
    QTest::newRow("watch once it plays") << "start body watch?" << QStringList{"watch"};
    // Differs from the first row: a first connection is watched from its body on, a try from its
    // start.
    QTest::newRow("a try is watched before its body")
        << "start body end try watch?" << QStringList{"dropped, reconnect@1000", "try 1", "watch"};
    QTest::newRow("no watch with the option off")
        << "off start body watch?" << QStringList{"no watch"};
    // The option takes effect within a running session, with no new start or body needed.
    QTest::newRow("switched on while playing")
        << "off start body watch? on watch?" << QStringList{"no watch", "watch"};
    QTest::newRow("one millisecond short")
        << "start body data +14999 stalled?" << QStringList{"1 left"};
    // The limit is inclusive: 14999 ms of quiet leaves 1, 15000 is already stalled.
    QTest::newRow("quiet for the whole timeout")
        << "start body data +15000 stalled?" << QStringList{"stalled"};
    // At the first question 20000 ms have passed since the first byte but 10000 since the second,
    // which leaves 5000.
    QTest::newRow("a byte starts the count over")
        << "start body data +10000 data +10000 stalled? +5000 stalled?"
        << QStringList{"5000 left", "stalled"};
}

void TestPlaybackPolicy::stallWatch()
{
    QFETCH(QString, events);
    QFETCH(QStringList, answers);
    Script script;
    // The rows are written for a 15000 ms timeout; another default fails here first, with a
    // clearer message than a wrong "N left".
    QCOMPARE(script.policy.stallTimeout(), 15000);
    QCOMPARE(script.run(events), answers);
}

void TestPlaybackPolicy::titles_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QStringList>("answers");

    // Within one connection titles are not compared, so A is announced again after B.
    QTest::newRow("every title of a connection")
        << "start body T:A T:B T:A" << QStringList{"T:A", "T:B", "T:A"};
    QTest::newRow("same first title after a reconnect keeps the song")
        << "start body T:A end try body T:A T:B"
        << QStringList{"T:A", "dropped, reconnect@1000", "try 1", "playing", "kept", "T:B"};
    QTest::newRow("another first title after a reconnect is a new song")
        << "start body T:A end try body T:C"
        << QStringList{"T:A", "dropped, reconnect@1000", "try 1", "playing", "T:C"};
    // B uses up the comparison. The A after it is announced although it was the last title before
    // the drop.
    QTest::newRow("only the first title of a try is compared")
        << "start body T:A end try body T:B T:A"
        << QStringList{"T:A", "dropped, reconnect@1000", "try 1", "playing", "T:B", "T:A"};
    // The remembered title B also outlives try 1, which ended before its body.
    QTest::newRow("compared with the last title, not the first")
        << "start body T:A T:B end try end try body T:B"
        << QStringList{
               "T:A",     "T:B", "dropped, reconnect@1000", "try 1", "reconnect@2000", "try 2",
               "playing", "kept"};
    // A new start is not a try, so its first title is not compared with the old one.
    QTest::newRow("Play again after Stop announces the title again")
        << "start body T:A stop start body T:A" << QStringList{"T:A", "T:A"};
    QTest::newRow("no title before the drop")
        << "start body end try body T:A"
        << QStringList{"dropped, reconnect@1000", "try 1", "playing", "T:A"};
}

void TestPlaybackPolicy::titles()
{
    QFETCH(QString, events);
    QFETCH(QStringList, answers);
    Script script;
    QCOMPARE(script.run(events), answers);
}

void TestPlaybackPolicy::formatRefusals_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QStringList>("answers");

    QTest::newRow("third refusal in a row gives up")
        << "refuse refuse refuse" << QStringList{"retune", "retune", "give up"};
    QTest::newRow("an output that opens counts from zero")
        << "refuse refuse open refuse refuse refuse"
        << QStringList{"retune", "retune", "retune", "retune", "give up"};
    // Refusals past the third keep answering "give up"; the count does not wrap round or clear
    // itself.
    QTest::newRow("given up until counted from zero again")
        << "refuse refuse refuse refuse open refuse"
        << QStringList{"retune", "retune", "give up", "give up", "retune"};
    // An owner answers "retune" by stopping and starting the station. If either cleared the count,
    // a device that takes no format would be retuned without end.
    QTest::newRow("stopping does not count from zero")
        << "start refuse refuse stop start refuse" << QStringList{"retune", "retune", "give up"};
}

void TestPlaybackPolicy::formatRefusals()
{
    QFETCH(QString, events);
    QFETCH(QStringList, answers);
    Script script;
    QCOMPARE(script.run(events), answers);
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestPlaybackPolicy)
#include "tst_playbackpolicy.moc"
