// The manual page keeps up with the program: every option that --help prints and every
// setting the program reads has its entry, and man renders the page without a complaint.
#include "support/text_file.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

using tallowmere::test::readTextFile;

// The page's entries: a .TP paragraph's tag line, such as ".BR \-h ", " \-\-help".
QStringList entryTags(const QString& page)
{
    QStringList tags;
    const QStringList lines = page.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].trimmed() == QLatin1String(".TP"))
            tags << lines[i + 1];
    }
    return tags;
}

// In roff a minus sign is written \-; a bare hyphen could be broken or drawn as a dash.
QString asRoff(const QString& text)
{
    return QString(text).replace(QLatin1Char('-'), QLatin1String("\\-"));
}

bool hasEntry(const QStringList& tags, const QString& name)
{
    const QRegularExpression word(
        QStringLiteral("(^|[\\s\"])%1($|[\\s\",])").arg(QRegularExpression::escape(asRoff(name))));
    return std::any_of(tags.begin(), tags.end(),
                       [&](const QString& tag) { return word.match(tag).hasMatch(); });
}

} // namespace

class TestManualPage : public QObject {
    Q_OBJECT

    QString page;
    QStringList helpOptions;
    QStringList settingKeys;

private slots:
    void initTestCase()
    {
        page = readTextFile(QStringLiteral(TALLOWMERE_MANUAL_PAGE));
        QVERIFY2(!page.isEmpty(), TALLOWMERE_MANUAL_PAGE);

        QProcess help;
        help.start(QStringLiteral(TALLOWMERE_BINARY), {QStringLiteral("--help")});
        QVERIFY(help.waitForFinished(60000));
        QCOMPARE(help.exitCode(), 0);
        const QString text = QString::fromLocal8Bit(help.readAllStandardOutput());
        // Options stand at the start of a line of the list: "  -h, --help   Displays ...".
        const QRegularExpression option(QStringLiteral("^  ((?:-{1,2}[\\w-]+(?:, )?)+)"),
                                        QRegularExpression::MultilineOption);
        for (auto it = option.globalMatch(text); it.hasNext();)
            helpOptions << it.next().captured(1).split(QStringLiteral(", "));
        QVERIFY2(helpOptions.contains(QStringLiteral("--quit-after-start")), qPrintable(text));

        const QRegularExpression key(QStringLiteral("\"print/([\\w-]+)\""));
        QDirIterator sources(QStringLiteral(TALLOWMERE_SOURCES), {QStringLiteral("*.cpp")},
                             QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            const QString source = readTextFile(sources.next());
            for (auto it = key.globalMatch(source); it.hasNext();)
                settingKeys << it.next().captured(1);
        }
        settingKeys.removeDuplicates();
        QVERIFY(settingKeys.contains(QStringLiteral("password")));
    }

    // One row for each option of --help and each setting of the [print] section.
    void everyNameHasAnEntry_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& option : std::as_const(helpOptions))
            QTest::newRow(qPrintable(option)) << option;
        for (const QString& key : std::as_const(settingKeys))
            QTest::newRow(qPrintable(QStringLiteral("print/") + key)) << key;
    }

    void everyNameHasAnEntry()
    {
        QFETCH(QString, name);
        QVERIFY2(hasEntry(entryTags(page), name),
                 qPrintable(QStringLiteral("tallowmere.1 has no entry for %1").arg(name)));
    }

    void manRendersItWithoutWarnings()
    {
        const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
        if (man.isEmpty())
            QSKIP("man is not installed");
        QProcess render;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        render.setProcessEnvironment(environment);
        render.start(man, {QStringLiteral("--warnings"), QStringLiteral("-E"),
                           QStringLiteral("UTF-8"), QStringLiteral("-l"), QStringLiteral("-Tutf8"),
                           QStringLiteral("-Z"), QStringLiteral(TALLOWMERE_MANUAL_PAGE)});
        QVERIFY(render.waitForFinished(60000));
        QCOMPARE(QString::fromLocal8Bit(render.readAllStandardError()), QString());
        QCOMPARE(render.exitCode(), 0);
        QVERIFY(!render.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestManualPage)
#include "tst_manual_page.moc"
