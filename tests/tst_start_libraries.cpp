#include "reward/key_derivation.h"
#include "shell/frm_intro.h"
#include "state/screen_flow.h"
#include "support/program.h"
#include "toolkit/cups_printer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace tallowmere;

namespace {

// The files mapped into this process, one path a line, as the kernel lists them.
QStringList mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList files;
    const QRegularExpression path(QStringLiteral("\\s(/\\S.*)$"));
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch found = path.match(QString::fromUtf8(line));
        if (found.hasMatch() && !files.contains(found.captured(1)))
            files << found.captured(1);
    }
    return files;
}

QStringList mappedMatching(const QString& pattern)
{
    return mappedFiles().filter(QRegularExpression(pattern));
}

// Counts the paints of the welcome screen's client area, from before the program starts.
class WelcomePaints : public QObject {
public:
    WelcomePaints() { qApp->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto* intro = loadedScreen<FrmIntro>();
            if (intro && watched == intro->client())
                ++count;
        }
        return false;
    }
};

} // namespace

class TestStartLibraries : public QObject {
    Q_OBJECT
private slots:
    void nothingForPrintingOrThePasswordIsMappedAtStart_data();
    void nothingForPrintingOrThePasswordIsMappedAtStart();
    void thePrintSystemIsMappedOnceAPageIsSent();
    void libcryptoIsMappedOnceAKeyIsDerived();
};

void TestStartLibraries::nothingForPrintingOrThePasswordIsMappedAtStart_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("libcups") << QStringLiteral("/libcups\\.so");
    QTest::newRow("libcrypto") << QStringLiteral("/libcrypto\\.so");
    QTest::newRow("libssl") << QStringLiteral("/libssl\\.so");
    QTest::newRow("Qt print support") << QStringLiteral("/libQt6PrintSupport\\.so");
    QTest::newRow("Qt network") << QStringLiteral("/libQt6Network\\.so");
    QTest::newRow("image format plugins") << QStringLiteral("/imageformats/[^/]+\\.so");
}

// The welcome screen comes up without the print system, OpenSSL or Qt's printing and network
// modules, and without reading any picture through an image plugin: a pupil who never prints
// never waits for them.
void TestStartLibraries::nothingForPrintingOrThePasswordIsMappedAtStart()
{
    QFETCH(QString, library);
    WelcomePaints paints;
    Program program;
    QTRY_VERIFY(paints.count > 0);
    QVERIFY2(!mappedFiles().isEmpty(), "the process's maps could not be read");
    const QStringList mapped = mappedMatching(library);
    QVERIFY2(mapped.isEmpty(), qPrintable(mapped.join(QLatin1String(", "))));
}

// A page sent to a print system that is not there is refused at once, and yet it is the send
// that brings in libcups.
void TestStartLibraries::thePrintSystemIsMappedOnceAPageIsSent()
{
    const QByteArray saved = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", "/nonexistent/tallowmere-cups.sock");
    const toolkit::CupsResult result =
        toolkit::sendToDefaultPrinter("%PDF-1.4\n%%EOF\n", std::chrono::milliseconds{2000});
    qputenv("CUPS_SERVER", saved);
    QCOMPARE(result.outcome, toolkit::CupsResult::Outcome::NoPrintSystem);
    QVERIFY(!mappedMatching(QStringLiteral("/libcups\\.so\\.2")).isEmpty());
}

void TestStartLibraries::libcryptoIsMappedOnceAKeyIsDerived()
{
    QVERIFY(KeyDerivation::pbkdf2Sha256("password", "salt", 1, 32).has_value());
    QVERIFY(!mappedMatching(QStringLiteral("/libcrypto\\.so\\.3")).isEmpty());
}

QTEST_MAIN(TestStartLibraries)
#include "tst_start_libraries.moc"
