// The menu entry, the software centre's metadata and the running program name one another
// alike, so that a desktop can tie the program's window to its entry and its icon.
#include "app/startup.h"
#include "support/text_file.h"

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

using tallowmere::test::readTextFile;

// A key's value in the [Desktop Entry] group; the entry has no other group.
QString desktopValue(const QString& entry, const QString& key)
{
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(entry).captured(1).trimmed();
}

QString elementText(const QString& xml, const QString& element)
{
    const QRegularExpression text(QStringLiteral("<%1[^>]*>([^<]*)</%1>").arg(element));
    return text.match(xml).captured(1).trimmed();
}

} // namespace

class TestDesktopEntry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tallowmere::prepareApplication(); }

    void namesAgree_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("expected");

        const QString entryFile = QStringLiteral(TALLOWMERE_DESKTOP_ENTRY);
        const QString entry = readTextFile(entryFile);
        const QString metainfo = readTextFile(QStringLiteral(TALLOWMERE_METAINFO));
        const QString desktopFileName = QGuiApplication::desktopFileName();

        // On X11 Qt gives the windows the application's name as their class.
        QTest::newRow("StartupWMClass is the windows' class")
            << desktopValue(entry, QStringLiteral("StartupWMClass"))
            << QCoreApplication::applicationName();
        QTest::newRow("the program names its own entry")
            << desktopFileName + QStringLiteral(".desktop") << QFileInfo(entryFile).fileName();
        QTest::newRow("the entry's icon is installed under the program's name")
            << desktopValue(entry, QStringLiteral("Icon")) << desktopFileName;
        QTest::newRow("the metadata describes the program")
            << elementText(metainfo, QStringLiteral("id")) << desktopFileName;
        QTest::newRow("the metadata launches the entry")
            << elementText(metainfo, QStringLiteral("launchable"))
            << QFileInfo(entryFile).fileName();
        const QString program = QFileInfo(QStringLiteral(TALLOWMERE_BINARY)).fileName();
        QTest::newRow("the entry starts the program the build makes")
            << desktopValue(entry, QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0)
            << program;
        QTest::newRow("the metadata provides that program")
            << elementText(metainfo, QStringLiteral("binary")) << program;
    }

    void namesAgree()
    {
        QFETCH(QString, named);
        QFETCH(QString, expected);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(named, expected);
    }
};

QTEST_MAIN(TestDesktopEntry)
#include "tst_desktop_entry.moc"
