/*
 * Checks how genre XML becomes a tree model, by comparing a one-line text form of the model with
 * the expected text. load_data() supplies pairs of XML and text, and load() parses each into a
 * fresh model that shape() then writes out. Besides well-formed lists the rows cover damaged or
 * foreign input, where the loader must keep what it could read or leave the model empty.
 */
#include "directory/genretree.h"
#include "tests/support/testmode.h"

#include <QBuffer>
#include <QStandardItemModel>
#include <QtTest>

class TestGenreTree : public QObject
{
    Q_OBJECT

private slots:
    void load_data();
    void load();
};

// The tree as text: top-level names separated by ";", children in brackets.
static QString shape(const QStandardItemModel &tree)
{
    QStringList top;
    for (int i = 0; i < tree.rowCount(); ++i) {
        const QStandardItem *item = tree.item(i);
        QString text = item->text();
        if (item->rowCount() > 0) {
            QStringList children;
            // A "+" marks a child that has children of its own, without naming them: A over B over
            // C gives "A[B+]".
            for (int c = 0; c < item->rowCount(); ++c)
                children << item->child(c)->text() + QString(item->child(c)->rowCount() ? "+" : "");
            text += "[" + children.join(",") + "]";
        }
        top << text;
    }
    return top.join(";");
}

void TestGenreTree::load_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("tree");

    QTest::newRow("two levels, crlf, tabs")
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n<genres>\r\n"
               "\t<genre name=\"Rock\">\r\n\t\t<genre name=\"Rock &amp; Roll\"></genre>\r\n"
               "\t\t<genre name=\"Surf\"></genre>\r\n\t</genre>\r\n\t<genre "
               "name=\"Misc\">\r\n\t</genre>\r\n"
               "\t<genre name=\"R&amp;B/Urban\"></genre>\r\n</genres>\r\n")
        << "Rock[Rock & Roll,Surf];Misc;R&B/Urban";
    QTest::newRow("unknown elements skipped with content")
        << QByteArray("<genres><junk><genre name=\"Hidden\"/></junk><genre name=\"A\"><x><genre "
                      "name=\"H2\"/></x>"
                      "<genre name=\"A1\"/></genre><genre name=\"B\"/></genres>")
        << "A[A1];B";
    QTest::newRow("wrong root") << QByteArray("<stations><genre name=\"A\"/></stations>") << "";
    QTest::newRow("empty document") << QByteArray() << "";
    // B is kept because its start tag is complete; the tag cut off after "na" adds nothing.
    QTest::newRow("cut in the middle keeps what was read")
        << QByteArray("<genres><genre name=\"A\"><genre name=\"A1\"></genre></genre><genre "
                      "name=\"B\"><genre na")
        << "A[A1];B";
    QTest::newRow("missing name") << QByteArray("<genres><genre/></genres>") << "";
    QTest::newRow("deeper nesting is read too")
        << QByteArray("<genres><genre name=\"A\"><genre name=\"B\"><genre "
                      "name=\"C\"/></genre></genre></genres>")
        << "A[B+]";
}

void TestGenreTree::load()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, tree);
    QStandardItemModel model;
    // The buffer works on xml itself and not on a copy, so xml must outlive it.
    QBuffer buffer(&xml);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    GenreTree::load(&buffer, &model);
    QCOMPARE(shape(model), tree);
    // A model left empty may have no column at all; otherwise there must be just one.
    QVERIFY(model.columnCount() <= 1);
    // Genre names are chosen, never edited.
    for (int i = 0; i < model.rowCount(); ++i)
        QVERIFY(!model.item(i)->isEditable());
}

QTEST_MAIN(TestGenreTree)
#include "tst_genretree.moc"
