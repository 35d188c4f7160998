// The floor the window's memory is measured against: a bare Qt Widgets main window of the
// window's default size with what every window of its kind shows (a menu bar, a tool bar, a
// tree of genres, a list of stations, a status bar) and nothing else: no sound, no network,
// no database, no pictures. run.sh starts it in the same display and session as the window.
#include <QApplication>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QStringListModel>
#include <QToolBar>
#include <QTreeView>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));

    QStandardItemModel genres;
    for (int i = 0; i < 30; ++i) {
        auto *genre = new QStandardItem(QStringLiteral("Genre %1").arg(i));
        for (int j = 0; j < 5; ++j)
            genre->appendRow(new QStandardItem(QStringLiteral("Style %1.%2").arg(i).arg(j)));
        genres.appendRow(genre);
    }
    QStringList names;
    for (int i = 0; i < 500; ++i)
        names << QStringLiteral("Station %1").arg(i);
    QStringListModel stations(names);

    auto *split = new QSplitter;
    auto *tree = new QTreeView;
    tree->setModel(&genres);
    auto *list = new QListView;
    list->setModel(&stations);
    split->addWidget(tree);
    split->addWidget(list);
    window.setCentralWidget(split);
    window.menuBar()
        ->addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("&Quit"), &app, &QApplication::quit);
    window.addToolBar(QStringLiteral("Playback"))->addAction(QStringLiteral("Play"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(1100, 660);
    window.show();
    return app.exec();
}
