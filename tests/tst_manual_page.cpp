// The manual page and the packaged school file keep up with the program: every option that
// --help prints and every setting of the program's table has its entry, in its section, and
// nothing more; man renders the page without a complaint.
#include "state/settings_table.h"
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

// A setting as the page and the packaged file group it: "[print] password".
QString sectionAndName(const QString& key)
{
    return tallowmere::settingAsWritten(key);
}

// The settings the page describes, "[section] name" each: the entries of the SETTINGS section's
// subsections, one a section.
QStringList settingsOnThePage(const QString& page)
{
    const qsizetype start = page.indexOf(QLatin1String("\n.SH SETTINGS\n"));
    const qsizetype end = page.indexOf(QLatin1String("\n.SH "), start + 1);
    QStringList settings;
    QString section;
    const QStringList lines = page.mid(start, end - start).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String(".SS ")))
            section = lines[i].mid(4).remove(QLatin1Char('"'));
        else if (lines[i] == QLatin1String(".TP") && lines[i + 1].startsWith(QLatin1String(".B ")))
            settings << QStringLiteral("%1 %2").arg(section,
                                                    lines[i + 1].mid(3).remove(QLatin1Char('\\')));
    }
    return settings;
}

// The settings the packaged school file describes in its comments: "; [section]" opens a
// section, "; name:" begins a setting's paragraph.
QStringList settingsInThePackagedFile(const QString& file)
{
    static const QRegularExpression sectionLine(QStringLiteral("^; (\\[[\\w]+\\])$"));
    static const QRegularExpression settingLine(QStringLiteral("^; ([\\w-]+):"));
    QStringList settings;
    QString section;
    for (const QString& line : file.split(QLatin1Char('\n'))) {
        if (const auto opens = sectionLine.match(line); opens.hasMatch())
            section = opens.captured(1);
        else if (const auto setting = settingLine.match(line); setting.hasMatch())
            settings << QStringLiteral("%1 %2").arg(section, setting.captured(1));
    }
    return settings;
}

// The words of a setting's entry, from its name to the next entry or heading, on one line.
QString entryOf(const QString& text, const QString& setting)
{
    const QString name = setting.section(QLatin1Char(' '), 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList entry;
    for (const QString& line : lines) {
        const QString plain = QString(line).remove(QLatin1Char('\\'));
        const bool starts = plain == QLatin1String(".B ") + name ||
                            plain.startsWith(QStringLiteral("; %1:").arg(name));
        if (starts) {
            entry << plain;
            continue;
        }
        if (entry.isEmpty())
            continue;
        if (line.startsWith(QLatin1String(".TP")) || line.startsWith(QLatin1String(".SS")) ||
            line.startsWith(QLatin1String(".PP")) || line == QLatin1String(";") ||
            QRegularExpression(QStringLiteral("^; [\\w-]+:")).match(line).hasMatch())
            break;
        entry << plain.mid(plain.startsWith(QLatin1String("; ")) ? 2 : 0);
    }
    return entry.join(QLatin1Char(' '));
}

QStringList tableSettings()
{
    QStringList settings;
    for (const tallowmere::SettingRow& row : tallowmere::settingsTable())
        settings << sectionAndName(QLatin1String(row.key));
    return settings;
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
    }

    // One row for each option of --help.
    void everyOptionHasAnEntry_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& option : std::as_const(helpOptions))
            QTest::newRow(qPrintable(option)) << option;
    }

    void everyOptionHasAnEntry()
    {
        QFETCH(QString, name);
        QVERIFY2(hasEntry(entryTags(page), name),
                 qPrintable(QStringLiteral("tallowmere.1 has no entry for %1").arg(name)));
    }

    // One row for each setting of the table, in each of the two places that describe them.
    void everySettingIsDescribed_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<bool>("schoolsOnly");
        for (const tallowmere::SettingRow& row : tallowmere::settingsTable()) {
            const QString setting = sectionAndName(QLatin1String(row.key));
            const bool schoolsOnly = row.setBy == tallowmere::SetBy::School;
            QTest::addRow("tallowmere.1, %s", qPrintable(setting))
                << "page" << setting << row.meaning << schoolsOnly;
            QTest::addRow("tallowmere.ini, %s", qPrintable(setting))
                << "file" << setting << row.meaning << schoolsOnly;
        }
    }

    // Each in its section, and one that only the school may set says so.
    void everySettingIsDescribed()
    {
        QFETCH(QString, place);
        QFETCH(QString, setting);
        QFETCH(QString, meaning);
        QFETCH(bool, schoolsOnly);
        const bool onThePage = place == QLatin1String("page");
        const QString text =
            onThePage ? page : readTextFile(QStringLiteral(TALLOWMERE_SCHOOL_FILE));
        const QStringList described =
            onThePage ? settingsOnThePage(text) : settingsInThePackagedFile(text);
        QVERIFY2(described.contains(setting),
                 qPrintable(QStringLiteral("not described, in its section: %1, %2 (only %3)")
                                .arg(setting, meaning, described.join(QStringLiteral(", ")))));
        if (schoolsOnly)
            QVERIFY2(entryOf(text, setting).contains(QLatin1String("only in")),
                     qPrintable(QStringLiteral("%1 does not say that it counts only in the "
                                               "school's file")
                                    .arg(setting)));
    }

    // What the page and the packaged file describe is what the program knows, and the page
    // names every section the settings have.
    void nothingButTheTableIsDescribed()
    {
        const QStringList known = tableSettings();
        const QStringList inFile =
            settingsInThePackagedFile(readTextFile(QStringLiteral(TALLOWMERE_SCHOOL_FILE)));
        for (const QString& setting : settingsOnThePage(page) + inFile)
            QVERIFY2(known.contains(setting), qPrintable(setting));
        QStringList sections;
        for (const QString& setting : known)
            sections << setting.section(QLatin1Char(' '), 0, 0);
        sections.removeDuplicates();
        const QString settingsSection = page.mid(page.indexOf(QLatin1String(".SH SETTINGS")));
        const QStringList counts{"no", "one", "two", "three", "four", "five"};
        QVERIFY(settingsSection.contains(
            QStringLiteral("each with %1 sections").arg(counts.value(sections.size()))));
        for (const QString& section : std::as_const(sections))
            QVERIFY2(settingsSection.contains(QStringLiteral(".SS ") + section),
                     qPrintable(section));
    }

    // The packaged file sets nothing: every setting stands commented out, and the program reads
    // it without a complaint.
    void packagedSchoolFileSetsNothing()
    {
        const tallowmere::SettingsFile file = tallowmere::SettingsFile::read(
            QStringLiteral(TALLOWMERE_SCHOOL_FILE), tallowmere::SetBy::School);
        QCOMPARE(file.problems, QStringList());
        QCOMPARE(file.values, (QMap<QString, QString>()));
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
