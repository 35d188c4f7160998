#include "covers/logolookup.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testimages.h"
#include "tests/support/testmode.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
QByteArray png(const QSize &size, const QColor &color)
{
    return TestImages::filled(color, size, "PNG", QImage::Format_ARGB32);
}

// More than the cap of bytes, all the same a picture (noise does not compress).
QByteArray hugePng()
{
    QImage image(800, 800, QImage::Format_RGB32);
    QRandomGenerator random(3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    return TestImages::encoded(image);
}
} // namespace

class TestLogoLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fetchedScaledAndCached();
    void refused_data();
    void refused();
    void sameAddressTwiceIsOneRequest();

private:
    int requestsFor(const QString &path) const;

    NginxServer nginx;
    QNetworkAccessManager network;
    QTemporaryDir cacheParent;
    QString cache;
};

void TestLogoLookup::initTestCase()
{
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QVERIFY(cacheParent.isValid());
    nginx.addFile("logo.png", png(QSize(300, 150), Qt::red));
    nginx.addFile("square.png", png(QSize(20, 20), Qt::blue));
    nginx.addFile("huge.png", hugePng());
    QVERIFY(QFileInfo(nginx.root() + "/huge.png").size() > LogoLookup::maxBytes);
    nginx.addFile("page.html", "<html><body>no picture</body></html>");
    QVERIFY2(nginx.start("location = /moved.png { return 302 /square.png; }"),
             qPrintable(nginx.errorText()));
}

void TestLogoLookup::init()
{
    cache = cacheParent.filePath(QString::fromLatin1(QTest::currentTestFunction()) + "-" +
                                 QString::fromLatin1(QTest::currentDataTag()));
    QDir(cache).removeRecursively();
}

int TestLogoLookup::requestsFor(const QString &path) const
{
    int count = 0;
    for (const QString &line : nginx.requests())
        if (line.startsWith("GET " + path + " "))
            ++count;
    return count;
}

// A logo is fetched, scaled to fit the logo size, and kept on disk: a second look-up, also by
// a new lookup object as after a restart, makes no request.
void TestLogoLookup::fetchedScaledAndCached()
{
    const QString address = nginx.url() + "/logo.png";
    QString saved;
    {
        LogoLookup logos(&network);
        logos.setCacheFolder(cache);
        QSignalSpy found(&logos, &LogoLookup::found);
        logos.lookUp(address);
        QVERIFY(found.wait(10000));
        QCOMPARE(found.first().at(0).toString(), address);
        const QImage logo = found.first().at(1).value<QImage>();
        QCOMPARE(logo.size(), QSize(64, 32));
        QCOMPARE(QColor(logo.pixel(10, 10)), QColor(Qt::red));
        saved = found.first().at(2).toString();
        QVERIFY(saved.startsWith(cache + u'/'));
        QVERIFY(QFileInfo(saved).isFile());
        QCOMPARE(logos.cachedFile(address), saved);
    }
    QCOMPARE(requestsFor("/logo.png"), 1);

    LogoLookup again(&network);
    again.setCacheFolder(cache);
    QSignalSpy found(&again, &LogoLookup::found);
    again.lookUp(address);
    QVERIFY(found.wait(10000));
    QCOMPARE(found.first().at(1).value<QImage>().size(), QSize(64, 32));
    QCOMPARE(found.first().at(2).toString(), saved);
    QCOMPARE(requestsFor("/logo.png"), 1);

    // A redirect to a picture is followed; a small logo is not blown up.
    again.lookUp(nginx.url() + "/moved.png");
    QVERIFY(found.wait(10000));
    QCOMPARE(found.last().at(1).value<QImage>().size(), QSize(20, 20));
}

void TestLogoLookup::refused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("served"); // the path nginx sees, or empty for no request
    QTest::newRow("larger than the cap") << "/huge.png"
                                         << "/huge.png";
    QTest::newRow("not a picture") << "/page.html"
                                   << "/page.html";
    QTest::newRow("missing") << "/none.png"
                             << "/none.png";
    QTest::newRow("ftp") << "ftp://127.0.0.1/logo.png"
                         << "";
    QTest::newRow("file") << "file:///etc/hostname"
                          << "";
    QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo="
                          << "";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    QTest::newRow("no host") << "http:///logo.png"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

// A logo that cannot be had is not found, nothing is kept, and it is not asked for again in
// the same run.
void TestLogoLookup::refused()
{
    QFETCH(QString, address);
    QFETCH(QString, served);
    if (address.startsWith(u'/'))
        address.prepend(nginx.url());
    const int before = served.isEmpty() ? 0 : requestsFor(served);
    const int allBefore = int(nginx.requests().size());
    LogoLookup logos(&network);
    logos.setCacheFolder(cache);
    QSignalSpy found(&logos, &LogoLookup::found);
    QSignalSpy notFound(&logos, &LogoLookup::notFound);
    for (int round = 0; round < 2; ++round) {
        logos.lookUp(address);
        QTRY_COMPARE_WITH_TIMEOUT(notFound.size(), round + 1, 10000);
        QCOMPARE(notFound.last().at(0).toString(), address);
    }
    QCOMPARE(found.size(), 0);
    QVERIFY(logos.cachedFile(address).isEmpty());
    QVERIFY(!QDir(cache).exists() || QDir(cache).isEmpty());
    if (served.isEmpty())
        QCOMPARE(nginx.requests().size(), allBefore);
    else
        QCOMPARE(requestsFor(served), before + 1);
}

// The list asks for a row's logo whenever it paints it: one request serves every ask.
void TestLogoLookup::sameAddressTwiceIsOneRequest()
{
    const QString address = nginx.url() + "/square.png";
    const int before = requestsFor("/square.png");
    LogoLookup logos(&network);
    logos.setCacheFolder(QString());
    QSignalSpy found(&logos, &LogoLookup::found);
    logos.lookUp(address);
    logos.lookUp(address);
    logos.lookUp(address);
    QVERIFY(found.wait(10000));
    // A later lookup of another logo, answered after any second request for the first would
    // have been: then the first was fetched and reported once.
    const QString later = nginx.url() + "/logo.png";
    logos.lookUp(later);
    QTRY_VERIFY_WITH_TIMEOUT(found.last().at(0).toString() == later, 10000);
    QCOMPARE(found.size(), 2);
    QCOMPARE(requestsFor("/square.png"), before + 1);
    // Without a cache nothing is saved.
    QVERIFY(found.first().at(2).toString().isEmpty());
}

QTEST_GUILESS_MAIN(TestLogoLookup)
#include "tst_logolookup.moc"
