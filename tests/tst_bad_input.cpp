/*
 * Feeds odd, oversized and damaged input to the program's screens and checks what is stored, shown
 * and printed: names, blanks, the printing password, settings files and printers. Most tests build
 * a Program, load its scripted dialogs with answers before the click or key that needs them, and
 * then read the messages, inputs and pages it recorded. Helpers walk from the welcome screen over
 * the diagram and the word fill to the congratulations screen, where Command3D1 asks for the
 * password and prints. Two tests need the real message box and swap the global dialogs for it,
 * then put the scripted ones back. Printed pages are read either as recorded text or back out of a
 * PDF, word by word with positions. The --set-print-password test runs the built program as a
 * separate process.
 */
#include "diagram/frm_tallowmere.h"
#include "reward/frm_smiley.h"
#include "reward/print_password.h"
#include "reward/printed_summary.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "state/pupil_state.h"
#include "state/screen_flow.h"
#include "support/file_size_limit.h"
#include "support/pdf.h"
#include "support/printing.h"
#include "support/program.h"
#include "support/pupil_settings.h"
#include "toolkit/pdf_print_job.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>

using namespace tallowmere;
using toolkit::Answer;
using toolkit::ScreenState;

namespace {

// The rows of passwords_data spell this value out, so both must change together.
const QString deliveredPassword = QStringLiteral("QX7");

// The two routes exercise different code: typed text arrives one key event at a time, pasted text
// in one piece through the clipboard, which is how line breaks get into a name.
enum class Entry { Typed, Pasted };

} // namespace

// Qt wants this macro at global scope, after the enum is complete and before addColumn or QFETCH
// uses it. That is why the unnamed namespace closes here and opens again below.
Q_DECLARE_METATYPE(Entry)

namespace {

// Each character the pupil sees as one, as the key (or the input method) that types it: a letter
// with its accents, an emoji with its joiners.
void typeCharacters(QWidget* box, const QString& text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    while (characters.toNextBoundary() != -1) {
        const qsizetype to = characters.position();
        // There is no key code for an emoji or an accented cluster, so the event carries
        // Key_unknown and the box has to go by the text of the event.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(from, to - from),
                            Qt::NoModifier);
        from = to;
    }
}

void paste(QWidget* box, const QString& text)
{
    // The clipboard must be filled before the key is sent. Going through Ctrl+V rather than
    // setText() runs the box's own handling of a paste.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void enter(QWidget* box, const QString& text, Entry how)
{
    if (how == Entry::Typed)
        typeCharacters(box, text);
    else
        paste(box, text);
}

QString confirmation(const QString& names)
{
    // Joined with + and not with arg(), so that a name such as %1 comes through untouched. The
    // comparison is exact, down to the line breaks and the tab.
    return QStringLiteral("Please check that you spelled your name(s) right\n\nYou typed '") +
           names + QStringLiteral("'.\n\n\tIs that correct?");
}

// From the diagram to the congratulations screen by the two hidden spots.
FrmSmiley& congratulations()
{
    // The diagram must be open already, which means that a name has been accepted. Each further
    // screen is fetched only after the double click or click that opens it. The single click on
    // cmdCheck is the one go that the printed line later reports.
    auto& diagram = requireScreen<FrmTallowmere>();
    doubleClick(diagram.client(), diagram.Image9);
    auto& fill = requireScreen<FrmFill>();
    doubleClick(fill.client(), fill.Image1);
    click(fill.cmdCheck);
    return requireScreen<FrmSmiley>();
}

FrmSmiley& congratulationsFor(Program& program, const QString& names)
{
    // The name must keep something visible after normalisation, as an empty one asks no question
    // and leaves the welcome screen up. The Yes is queued before Return is pressed, because that
    // key opens the question.
    auto& intro = requireScreen<FrmIntro>();
    paste(intro.txtName, names);
    program.dialogs.answer(Answer::Yes);
    pressReturn(intro.txtName);
    Program::settle();
    return congratulations();
}

// The delivered password, hashed quickly: the check is the same, only cheaper to run often.
void quickPassword()
{
    QSettings settings = pupilSettings();
    settings.setValue(QLatin1String(tallowmere::setting::password),
                      PrintPassword::encode(deliveredPassword, 1));
    // Writes the hash to the file now, so it is in place before the click on Command3D1 that
    // checks the password.
    settings.sync();
}

void printToPdf(const QString& file)
{
    // The factory keeps its own copy of the path, since it is called after this function has
    // returned. It makes a fresh job on each call.
    toolkit::setPrintJobFactory([file] { return std::make_unique<toolkit::PdfPrintJob>(file); });
}

// The left and top edges of a word's box in page units. Equal tops mean the same line, and growing
// lefts mean reading order from left to right; theDoneByLineStaysWhole relies on both.
struct PlacedWord {
    double left;
    double top;
    QString text;
};

// Every word's box on the page, and whether each lies inside it.
struct PdfPage {
    // Stays 0 when the output holds no page at all, which fails a check for one page.
    int pages = 0;
    QStringList words;
    // Filled in step with words, so an index found in one list is valid in the other.
    QList<PlacedWord> placed; // the same words, where they stand
    QStringList outside;
};

// Asks pdfText for the bounding boxes and picks the page and word tags out of that output with
// regular expressions, in the order in which they stand there.
PdfPage readPdf(const QString& pdf)
{
    PdfPage page;
    const QString boxes = pdfText(pdf, {QStringLiteral("-bbox")});
    const QRegularExpression pageSize(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    // Only the first page's size is taken, and the words of any further page are measured against
    // it as well. A caller that needs one sheet has to check pages too.
    const QRegularExpressionMatch size = pageSize.match(boxes);
    page.pages = static_cast<int>(boxes.count(QLatin1String("<page ")));
    // The page count is set before this return, so unusable output still comes back as a countable
    // result with no words in it.
    if (!size.hasMatch())
        return page;
    const double width = size.captured(1).toDouble();
    const double height = size.captured(2).toDouble();
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                 "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
        QString text = m.captured(5);
        // The ampersand has to be decoded last. The output "&amp;lt;" stands for the text "&lt;"
        // and becomes just that; with "&amp;" replaced first, a second replacement would turn it
        // into "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        page.words << text;
        page.placed.append({m.captured(1).toDouble(), m.captured(2).toDouble(), text});
        // On a page 595 wide, a word whose right edge is at 600.5 goes into outside, while one
        // that ends at exactly 595 does not.
        if (m.captured(1).toDouble() < 0 || m.captured(2).toDouble() < 0 ||
            m.captured(3).toDouble() > width || m.captured(4).toDouble() > height)
            page.outside << text;
    }
    return page;
}

// The page that a pupil of this name prints into a PDF at the end of the road.
PdfPage printedFor(Program& program, const QString& name)
{
    // The stored hash has to be in place before Command3D1 is clicked, since that click checks the
    // password against it.
    quickPassword();
    // The folder and the PDF in it are deleted when this function returns, so the file is read
    // before that and the result holds copies of the words.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("summary.pdf"));
    FrmSmiley& smiley = congratulationsFor(program, name);
    // The PDF job has to be installed before the click below, and the password queued too, because
    // the click asks for it and then prints.
    printToPdf(pdf);
    program.dialogs.type(deliveredPassword);
    click(smiley.Command3D1);
    return readPdf(pdf);
}

// The line of the printed page that carries the names, as the recording printer took it.
QString doneByLine(const Program& program)
{
    // The line is the sixth text of the first recorded page. With nothing printed or fewer than
    // six texts the result is an empty string, so the caller's comparison fails instead of the
    // index running out of range.
    return program.printed.isEmpty() || program.printed.first().size() < 6
               ? QString()
               : program.printed.first().at(5).text;
}

// Whether the program's own words of a line of the question are laid out left to right, as
// they read: the start of the line up to `ownStart` and its last `ownEnd` characters.
bool ownWordsReadLeftToRight(const QString& line, qsizetype ownStart, qsizetype ownEnd)
{
    // Works by laying the line out and asking for the x position of the cursor at chosen places.
    // Where bidirectional text reorders the program's words, a later place lies further left than
    // an earlier one.
    QTextLayout layout(line);
    layout.beginLayout();
    QTextLine laidOut = layout.createLine();
    // Wide enough to keep an ordinary line unwrapped, because x positions can only be compared
    // within one laid-out line.
    laidOut.setLineWidth(100000);
    layout.endLayout();
    QList<qsizetype> positions;
    // In "You typed 'Ann'." with ownStart 11 and ownEnd 2, the places are 0 to 11 and 14 to 16.
    // Places 12 and 13 inside the name are left out, so a right-to-left name may run backwards
    // there without failing the check. With ownEnd 0 only the end of the line is added.
    for (qsizetype i = 0; i <= ownStart; ++i)
        positions << i;
    for (qsizetype i = line.size() - ownEnd; i <= line.size(); ++i)
        positions << i;
    for (qsizetype i = 1; i < positions.size(); ++i) {
        // Equal positions pass, as a character without width does not move the cursor.
        if (laidOut.cursorToX(int(positions[i])) < laidOut.cursorToX(int(positions[i - 1])))
            return false;
    }
    return true;
}

// What the real confirmation box shows for a name, and whether it and its buttons fit the
// screen.
struct ShownQuestion {
    QString text;
    // False until a box has been measured, so a question that did not appear counts as one that
    // does not fit.
    bool fits = false;
};

// Opens the question in a real QMessageBox, reads it from a timer while it is open, and answers
// No. The welcome screen must be loaded.
ShownQuestion askedFor(Program& program, const QString& name)
{
    // Without scripted dialogs the real box is used. The scripted ones are put back before
    // returning, so that the rest of the test talks to them again.
    toolkit::setDialogs(nullptr);
    FrmIntro& intro = *loadedScreen<FrmIntro>();
    paste(intro.txtName, name);
    ShownQuestion shown;
    // The box is modal and keeps pressReturn from returning, so the code that reads and closes it
    // must be queued first. It then runs inside the box's own event loop, while the captured
    // locals are still alive.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.text = box->text();
        const QRect screen = box->screen()->availableGeometry();
        // Spans from the top left corner of Yes to the bottom right corner of No in global
        // coordinates, the same system as the screen's geometry.
        const QRect buttons(box->button(QMessageBox::Yes)->mapToGlobal(QPoint(0, 0)),
                            box->button(QMessageBox::No)
                                ->mapToGlobal(box->button(QMessageBox::No)->rect().bottomRight()));
        // The size hint is what the box would like to have. It is checked besides the buttons
        // because a box can be given less room than it needs.
        shown.fits = box->sizeHint().height() <= screen.height() &&
                     box->sizeHint().width() <= screen.width() && screen.contains(buttons);
        // Closing the box is what lets pressReturn return; without it the test would hang.
        box->button(QMessageBox::No)->click();
    });
    pressReturn(intro.txtName);
    toolkit::setDialogs(&program.dialogs);
    return shown;
}

} // namespace

// Qt Test runs each private slot as a test and pairs it by name with its _data slot, whose rows it
// goes through one by one. Rename both together, or the test runs without its data.
class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void names_data();
    void names();
    void namesAreShownAsPlainText_data();
    void namesAreShownAsPlainText();
    void namesStayOnThePrintedPage_data();
    void namesStayOnThePrintedPage();
    void theQuestionStaysWholeOnTheScreen_data();
    void theQuestionStaysWholeOnTheScreen();
    void theDoneByLineStaysWhole_data();
    void theDoneByLineStaysWhole();

    void typingIntoBlanks_data();
    void typingIntoBlanks();
    void pastingIntoBlanks_data();
    void pastingIntoBlanks();
    void longPastesAreShownShort_data();
    void longPastesAreShownShort();

    void passwords_data();
    void passwords();

    void settings_data();
    void settings();
    void setPrintPasswordWhereNothingCanBeWritten_data();
    void setPrintPasswordWhereNothingCanBeWritten();

    void printerFailures_data();
    void printerFailures();
};

// Qt Test calls this once, before the tests. The variable holds for the whole process and is
// passed on to the program that the --set-print-password test starts.
void TestBadInput::initTestCase()
{
    // No print system answers here, so that this computer has no default printer.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
}

// ---- Names -----------------------------------------------------------------------------------

void TestBadInput::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Entry>("how");
    // What gPupilNames must hold afterwards: white space and invisible characters are gone from
    // both ends, and everything between is kept.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("quoted"); // as the question puts it between the quotes
    const auto row = [](const char* title, const QString& name, Entry how, const QString& stored,
                        const QString& quoted) {
        QTest::newRow(title) << name << how << stored << quoted;
    };
    // For names that the question quotes unchanged, so that the expected text is written only
    // once.
    const auto asStored = [&row](const char* title, const QString& name, Entry how,
                                 const QString& stored) { row(title, name, how, stored, stored); };
    // U+2068 and U+2069 open and close a Unicode isolate. Around a name with right-to-left letters
    // they keep its direction from reordering the words of the question.
    const QChar fsi(0x2068);
    const QChar pdi(0x2069);
    const QChar ellipsis(0x2026);

    // Words of four letters: the question cuts such a name by its length alone.
    const QString longest = QStringLiteral("xxxx ").repeated(6554).left(32767);
    // This makes 40 000 characters, more than the 32 767 that the box keeps. In both long names
    // the cut falls after two letters of a group, since 6553 groups of five are 32 765, so no
    // space is left at the end for the normalisation to take away.
    const QString longer = QStringLiteral("yyyy ").repeated(8000);
    asStored("empty", "", Entry::Typed, "");
    asStored("spaces only", "     ", Entry::Typed, "");
    asStored("tabs and other white space around", QStringLiteral("\t\u00a0 Ann\u2003\t\r"),
             Entry::Pasted, "Ann");
    asStored("white space only, pasted", QStringLiteral("\t \u00a0\u2003\n"), Entry::Pasted, "");
    // QString::trimmed() would keep the characters of this row and the next two: U+200B is a
    // format character, U+3164 counts as a letter and U+2800 as a symbol. Trimming alone would
    // therefore accept a name that looks empty.
    asStored("zero-width spaces only", QStringLiteral("\u200b\u200b\u200b"), Entry::Typed, "");
    asStored("a Hangul filler only", QStringLiteral("\u3164"), Entry::Typed, "");
    asStored("Braille blanks only", QStringLiteral("\u2800\u2800"), Entry::Typed, "");
    // A plain space stands between invisible characters here, so both kinds have to be stripped
    // together; one pass for each kind would leave something behind.
    asStored("invisible letters and joiners only",
             QStringLiteral("\u115f\u200d\ufeff\uffa0 \u2060"), Entry::Pasted, "");
    asStored("invisible characters around a name", QStringLiteral("\u200bAnn\u3164\u2800"),
             Entry::Typed, "Ann");
    asStored("an invisible character inside a name stays", QStringLiteral("An\u200bn"),
             Entry::Typed, QStringLiteral("An\u200bn"));
    asStored("a pasted line break", "Ann\nBo", Entry::Pasted, "Ann\nBo");
    asStored("a pasted line break at either end", "\r\nAnn\r\n", Entry::Pasted, "Ann");
    row("32 767 characters", longest, Entry::Pasted, longest, longest.left(200) + ellipsis);
    row("more than the box takes", longer, Entry::Pasted, longer.left(32767),
        longer.left(200) + ellipsis);
    QString lines;
    for (int i = 0; i < 1000; ++i)
        lines += QStringLiteral("Pupil%1\n").arg(i);
    // Only the last line break goes from the stored name. The question shows four lines and an
    // ellipsis, although the text is far below its limit of 200 characters at that point.
    row("a thousand lines", lines, Entry::Pasted, lines.trimmed(),
        QStringLiteral("Pupil0\nPupil1\nPupil2\nPupil3") + ellipsis);
    asStored("emoji", QStringLiteral("Ann 😀 and 👩‍👩‍👧 Bo"), Entry::Typed,
             QStringLiteral("Ann 😀 and 👩‍👩‍👧 Bo"));
    asStored("combining accents", QStringLiteral("Zoe\u0308 and Rene\u0301"), Entry::Typed,
             QStringLiteral("Zoe\u0308 and Rene\u0301"));
    // All 901 characters are stored, but the question keeps just four accents on the letter. No
    // ellipsis is expected, as no visible character is lost.
    row("nine hundred accents on one letter", QStringLiteral("A") + QString(900, QChar(0x0301)),
        Entry::Pasted, QStringLiteral("A") + QString(900, QChar(0x0301)),
        QStringLiteral("A") + QString(4, QChar(0x0301)));
    row("right-to-left text", QStringLiteral("שרה ו-Ali"), Entry::Typed,
        QStringLiteral("שרה ו-Ali"), fsi + QStringLiteral("שרה ו-Ali") + pdi);
    // U+202E would turn the rest of the line around. It stays in the stored name and is left out
    // of the question, and with no right-to-left letters in the name no isolate is put round it.
    row("a right-to-left override inside", QStringLiteral("A\u202enn"), Entry::Pasted,
        QStringLiteral("A\u202enn"), "Ann");
    row("an override before right-to-left letters", QStringLiteral("Bo \u202eשרה"), Entry::Pasted,
        QStringLiteral("Bo \u202eשרה"), fsi + QStringLiteral("Bo שרה") + pdi);
    // The U+2069 in the name could end an isolate that the program opened, letting the override
    // after it reach the question's own words. Both are left out when the name is quoted.
    row("an isolate closed too early", QStringLiteral("Ann\u2069\u202eBo"), Entry::Pasted,
        QStringLiteral("Ann\u2069\u202eBo"), "AnnBo");
    asStored("markup", "<b>x</b>", Entry::Typed, "<b>x</b>");
    asStored("ampersands", "&&", Entry::Typed, "&&");
    asStored("a place holder", "%1 and %2", Entry::Typed, "%1 and %2");
    // The length 6 has to be given: without it the conversion would stop at the NUL and test a
    // plain "Ann".
    asStored("a NUL from the clipboard", QString::fromUtf16(u"Ann\0Bo", 6), Entry::Pasted,
             QString::fromUtf16(u"Ann\0Bo", 6));
}

// The name goes into gPupilNames whole, normalised once, and the question quotes it exactly
// when it is well-behaved; an empty result asks nothing and stays on the welcome screen.
void TestBadInput::names()
{
    QFETCH(QString, name);
    QFETCH(Entry, how);
    QFETCH(QString, stored);
    QFETCH(QString, quoted);
    Program program;
    auto& intro = requireScreen<FrmIntro>();
    enter(intro.txtName, name, how);
    // Queued for the empty names too, where it has to stay unused: the branch below checks that no
    // message was shown.
    program.dialogs.answer(Answer::Yes);
    pressReturn(intro.txtName);
    Program::settle();

    QCOMPARE(gPupilNames, stored);
    if (stored.isEmpty()) {
        QVERIFY(program.dialogs.messages.isEmpty());
        QCOMPARE(toolkit::Screens::instance().state<FrmIntro>(), ScreenState::Shown);
        QVERIFY(!loadedScreen<FrmTallowmere>());
        return;
    }
    QCOMPARE(program.dialogs.messages.size(), 1);
    QCOMPARE(program.dialogs.messages.first().text, confirmation(quoted));
    QCOMPARE(toolkit::Screens::instance().state<FrmTallowmere>(), ScreenState::Shown);

    // The printing password goes through the same normalisation.
    quickPassword();
    FrmSmiley& smiley = congratulations();
    // A no-break space before and a line break after the password must be stripped before it is
    // compared with the hash.
    program.dialogs.type(QStringLiteral("\u00a0") + deliveredPassword + QStringLiteral("\r\n"));
    click(smiley.Command3D1);
    QCOMPARE(program.printed.size(), 1);
    // The page shows a name as the question does, with room for more of a long one.
    const QString shownWhole =
        quoted.endsWith(QChar(0x2026)) ? quoted.chopped(1) : quoted + QStringLiteral(" in ");
    // For "Ann" the line must start with "Done by Ann in ", which shows that nothing follows the
    // name. A name that the question cut is compared without its ellipsis, because the page may go
    // on with more of it.
    QVERIFY(doneByLine(program).startsWith(QStringLiteral("Done by ") + shownWhole));
    QVERIFY(doneByLine(program).endsWith(QStringLiteral(" in 1 go. . . Well Done!")));
}

void TestBadInput::namesAreShownAsPlainText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("markup") << "<b>x</b> <i>y</i>";
    // Read as rich text this would appear as "Jo & Al", which is not what the pupil typed.
    QTest::newRow("an entity") << "Jo &amp; Al";
    QTest::newRow("ampersands") << "&&";
    QTest::newRow("a place holder") << "%1";
    QTest::newRow("a pasted line break") << "Ann\nBo";
}

// The real message box, not the scripted one: what it shows is the text itself, never markup.
void TestBadInput::namesAreShownAsPlainText()
{
    QFETCH(QString, name);
    Program program;
    toolkit::setDialogs(nullptr);
    auto& intro = requireScreen<FrmIntro>();
    paste(intro.txtName, name);
    QString shown;
    // Starts as a value that the check below rejects, so the test also fails if no box opens.
    Qt::TextFormat format = Qt::AutoText;
    // Queued before Return for the same reason as in askedFor: the modal box holds up pressReturn
    // until something closes it.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            format = box->textFormat();
            box->button(QMessageBox::No)->click();
        }
    });
    pressReturn(intro.txtName);
    toolkit::setDialogs(&program.dialogs);
    QCOMPARE(shown, confirmation(name));
    // text() returns what was set, however it is drawn, so the format has to be checked as well.
    // AutoText would let Qt take "<b>x</b>" for markup.
    QCOMPARE(format, Qt::PlainText);
    // After No the pupil is back at the name box, which must still hold the name as entered, line
    // break included.
    QCOMPARE(intro.txtName->text(), name);
}

void TestBadInput::namesStayOnThePrintedPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("seen"); // a piece of the name that the page must show
    QString many;
    // Comes to 28 890 characters with the last space: 10 names of 7, 90 of 8, 900 of 9 and 2000 of
    // 10. That is below the box's 32 767, so the test can expect gPupilNames to equal the name.
    for (int i = 0; i < 3000; ++i)
        many += QStringLiteral("Pupil%1 ").arg(i);
    QTest::newRow("32 767 characters without a space")
        << QString(32767, QLatin1Char('W')) << "WWWWWWWWWW";
    QTest::newRow("three thousand names") << many.trimmed() << "Pupil100";
    QTest::newRow("emoji") << QStringLiteral("Ann 😀 Bo") << "Ann";
    QTest::newRow("right-to-left text") << QStringLiteral("שרה ו-Ali") << "Ali";
    QTest::newRow("markup") << "<b>x</b>"
                            << "<b>x</b>";
    QTest::newRow("a NUL from the clipboard") << QString::fromUtf16(u"Ann\0Bo", 6) << "Ann";
    QTest::newRow("a line break") << "Ann\nBo"
                                  << "Bo";
}

// The page comes out whole on one sheet, whatever the names: every word inside the page, the
// last line of the text still there.
void TestBadInput::namesStayOnThePrintedPage()
{
    QFETCH(QString, name);
    QFETCH(QString, seen);
    Program program;
    const PdfPage page = printedFor(program, name);
    // The end screen appears only once printing has worked, so this tells a refused password from
    // a badly laid out page.
    QCOMPARE(toolkit::Screens::instance().state<FrmEnd>(), ScreenState::Shown);
    QCOMPARE(gPupilNames, name);
    QCOMPARE(page.pages, 1);
    QVERIFY2(page.outside.isEmpty(), qPrintable(page.outside.mid(0, 5).join(QLatin1Char(' '))));
    QVERIFY(page.words.contains(QStringLiteral("Done")));
    QVERIFY(std::any_of(page.words.begin(), page.words.end(),
                        [&](const QString& w) { return w.contains(seen); }));
    // The closing words come last on the page, so they show that a long name has not pushed the
    // end of the text off the sheet.
    QCOMPARE(page.words.mid(page.words.size() - 2),
             (QStringList{QStringLiteral("the"), QStringLiteral("Tallowmere.")}));
}

void TestBadInput::theQuestionStaysWholeOnTheScreen_data()
{
    QTest::addColumn<QString>("name");
    QString words;
    QString lines;
    for (int i = 0; i < 3000; ++i)
        words += QStringLiteral("Pupil%1 ").arg(i);
    for (int i = 0; i < 1000; ++i)
        lines += QStringLiteral("Pupil%1\n").arg(i);
    // The rows strain the box in different ways: a name that offers no place to wrap, many words,
    // many lines, a tall stack of accents, and then characters that change the direction of the
    // text.
    QTest::newRow("32 767 characters without a space") << QString(32767, QLatin1Char('W'));
    QTest::newRow("three thousand names") << words.trimmed();
    QTest::newRow("a thousand lines") << lines.trimmed();
    QTest::newRow("nine hundred accents on one letter")
        << QStringLiteral("A") + QString(900, QChar(0x0301));
    QTest::newRow("a right-to-left override inside") << QStringLiteral("A\u202enn");
    QTest::newRow("an override before right-to-left letters") << QStringLiteral("Bo \u202eשרה");
    QTest::newRow("an isolate closed too early") << QStringLiteral("Ann\u2069\u202eBo");
    QTest::newRow("an override on a later line") << QStringLiteral("Ann\n\u202eBo");
}

// Whatever the name, the real box fits the screen with its buttons, and the question's own
// words keep their order around the name.
void TestBadInput::theQuestionStaysWholeOnTheScreen()
{
    QFETCH(QString, name);
    Program program;
    const ShownQuestion shown = askedFor(program, name);
    QVERIFY(shown.fits);
    // The name is stored before the question is answered, so it is there although askedFor clicks
    // No.
    QCOMPARE(gPupilNames, name.trimmed());
    const QStringList lines = shown.text.split(QLatin1Char('\n'));
    const QString typed = QStringLiteral("You typed '");
    // A name may hold line breaks. "Ann" and "Bo" on two lines give "You typed 'Ann" and "Bo'.",
    // so first and last differ; a name on one line gives the same index twice.
    const qsizetype first = lines.indexOf(QRegularExpression(QStringLiteral("^You typed '.*")));
    const qsizetype last = lines.indexOf(QRegularExpression(QStringLiteral(".*'\\.$")), first);
    QVERIFY(first >= 0 && last >= first);
    // The closing quote and full stop are the program's own words only on the last line. When the
    // name goes on below, the end of this line belongs to the name, so 0 characters are claimed
    // there.
    QVERIFY(ownWordsReadLeftToRight(lines[first], typed.size(), first == last ? 2 : 0));
    QVERIFY(ownWordsReadLeftToRight(lines[last], 0, 2));
    QCOMPARE(lines.last(), QStringLiteral("\tIs that correct?"));
}

void TestBadInput::theDoneByLineStaysWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("oneLine"); // the name leaves the verdict on the line of "Done by"
    QTest::newRow("right-to-left letters") << QStringLiteral("שרה ו-Ali") << true;
    QTest::newRow("a right-to-left override inside") << QStringLiteral("A\u202enn") << true;
    QTest::newRow("an override before right-to-left letters")
        << QStringLiteral("Bo \u202eשרה") << true;
    QTest::newRow("an isolate closed too early") << QStringLiteral("Ann\u2069\u202eBo") << true;
    QTest::newRow("nine hundred accents on one letter")
        << QStringLiteral("A") + QString(900, QChar(0x0301)) << true;
    QTest::newRow("an override on a later line") << QStringLiteral("Ann\n\u202eBo") << false;
    // The name is 302 characters long, too wide for one line of the page, so the verdict lands on
    // a lower line than "Done by", with the override open before it.
    QTest::newRow("an override in a name that wraps")
        << QString(150, QLatin1Char('x')) + QStringLiteral(" \u202e") +
               QString(150, QLatin1Char('y'))
        << false;
}

// Whatever the name does, the printed verdict reads in order, on one line, inside the page.
void TestBadInput::theDoneByLineStaysWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, oneLine);
    Program program;
    const PdfPage page = printedFor(program, name);
    QCOMPARE(gPupilNames, name);
    QVERIFY(page.outside.isEmpty());
    const QStringList verdict{"in", "1", "go.", ".", ".", "Well", "Done!"};
    // "Well" is the sixth of the seven verdict words, so going back five gives the place of "in".
    // If it is missing, indexOf gives -1 and at becomes -6; the test for at > 0 then fails before
    // the list is cut.
    const qsizetype at = page.words.indexOf(QStringLiteral("Well")) - 5;
    QVERIFY2(at > 0 && page.words.mid(at, verdict.size()) == verdict,
             qPrintable(page.words.mid(0, 20).join(QLatin1Char(' '))));
    // The order of the words in the list is only the order of extraction. Tops within one unit of
    // each other and strictly growing lefts show that the verdict also reads in order on paper.
    for (qsizetype i = at + 1; i < at + verdict.size(); ++i) {
        QVERIFY(std::abs(page.placed[i].top - page.placed[at].top) < 1);
        QVERIFY(page.placed[i].left > page.placed[i - 1].left);
    }
    // The exact match finds the "Done" of "Done by" and not the "Done!" of the verdict.
    const PlacedWord& done = page.placed[page.words.indexOf(QStringLiteral("Done"))];
    QCOMPARE(std::abs(page.placed[at].top - done.top) < 1, oneLine);
}

// ---- Blanks --------------------------------------------------------------------------------

void TestBadInput::typingIntoBlanks_data()
{
    // Counts from 1, as in Text1; the test takes one off to index blanks().
    QTest::addColumn<int>("blank");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selectFrom"); // -1: no selection
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    // Text1 holds "plants", six letters.
    QTest::newRow("part-filled, caret at the start") << 1 << "lants" << 0 << -1 << 0 << "P"
                                                     << "plants";
    QTest::newRow("part-filled, caret in the middle") << 1 << "plnts" << 2 << -1 << 0 << "A"
                                                      << "plants";
    QTest::newRow("part-filled, caret at the end") << 1 << "plant" << 5 << -1 << 0 << "s"
                                                   << "plants";
    QTest::newRow("part-filled, a selection is replaced") << 1 << "plxxs" << 0 << 2 << 2 << "N"
                                                          << "plns";
    // A key in a full box acts as a Backspace, and with the caret at the start there is no letter
    // before it to delete.
    QTest::newRow("full, caret at the start: nothing changes")
        << 1 << "plants" << 0 << -1 << 0 << "x"
        << "plants";
    // The caret stands after "pla", so the a goes and the typed x is dropped.
    QTest::newRow("full, caret in the middle: the letter before it goes")
        << 1 << "plants" << 3 << -1 << 0 << "x"
        << "plnts";
    QTest::newRow("full, caret at the end: the last letter goes")
        << 1 << "plants" << 6 << -1 << 0 << "X"
        << "plant";
    QTest::newRow("full, a selection in the middle goes, nothing comes in")
        << 1 << "plants" << 2 << 2 << 3 << "x"
        << "pls";
    QTest::newRow("full, all selected: the box empties") << 1 << "plants" << 6 << 0 << 6 << "Q"
                                                         << "";
    // The x removes the last s and leaves five letters. The box is then no longer full, so the s
    // goes in as a letter.
    QTest::newRow("full, two keys: the second letter types again")
        << 1 << "plants" << 6 << -1 << 0 << "xs"
        << "plants";
    QTest::newRow("full, a space is a Backspace too") << 1 << "plants" << 6 << -1 << 0 << " "
                                                      << "plant";
    QTest::newRow("full, an emoji is a Backspace too")
        << 1 << "plants" << 6 << -1 << 0 << QStringLiteral("😀") << "plant";
    QTest::newRow("full, a letter with its accent as one key is a Backspace too")
        << 1 << "plants" << 6 << -1 << 0 << QStringLiteral("e\u0301") << "plant";
    // The emoji takes two UTF-16 units but counts as the sixth character, so the box is full after
    // it. The x then deletes it whole, not just half of its surrogate pair.
    QTest::newRow("an emoji fills the last place, then the box is full")
        << 1 << "plant" << 5 << -1 << 0 << QStringLiteral("😀x") << "plant";
    QTest::newRow("a capital outside A to Z is not lowered")
        << 1 << "plant" << 5 << -1 << 0 << QStringLiteral("É") << QStringLiteral("plantÉ");
    QTest::newRow("markup goes in as typed") << 2 << "" << 0 << -1 << 0 << "<b>"
                                             << "<b>";
    // Gives two rows per letter: in an empty box the capital comes in lowered, in a full one
    // ("water", five letters) it deletes the r like any other key.
    for (char capital = 'A'; capital <= 'Z'; ++capital) {
        const QString letter{QLatin1Char(capital)};
        QTest::addRow("capital %c is lowered", capital)
            << 3 << "" << 0 << -1 << 0 << letter << letter.toLower();
        QTest::addRow("capital %c in a full box is a Backspace", capital)
            << 3 << "water" << 5 << -1 << 0 << letter << "wate";
    }
    // "@" and "[" are the direct neighbours of A and Z in ASCII, so these two rows catch a range
    // check that is off by one at either end.
    QTest::newRow("the character before A is not a capital") << 3 << "" << 0 << -1 << 0 << "@"
                                                             << "@";
    QTest::newRow("the character after Z is not a capital") << 3 << "" << 0 << -1 << 0 << "["
                                                            << "[";
    // Fourteen letters fill the box and come in lowered. The X is the fifteenth key, acts as a
    // Backspace and leaves thirteen letters.
    QTest::newRow("the longest blank stops at fourteen")
        << 2 << "" << 0 << -1 << 0 << "PHOTOSYNTHESISX"
        << "photosynthesi";
}

void TestBadInput::typingIntoBlanks()
{
    QFETCH(int, blank);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    Program program;
    // Opens the word fill directly, without a name or the diagram, as only the box's handling of
    // keys matters here.
    unloadScreen<FrmIntro>();
    auto& fill = showScreen<FrmFill>();
    Program::settle();
    toolkit::TextBox* box = fill.blanks()[blank - 1];
    // The starting text is set without key events, so the rules for typing do not touch it. The
    // caret and then the selection follow, since their positions count within that text.
    box->setText(start);
    box->setCursorPosition(caret);
    if (selectFrom >= 0)
        box->setSelection(selectFrom, selectLength);
    typeCharacters(box, typed);
    QCOMPARE(box->text(), expected);
}

void TestBadInput::pastingIntoBlanks_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("then"); // typed after the paste
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");
    // Twelve letters in a box for six do not count as full. The A is therefore not a Backspace but
    // is lowered and added at the end.
    QTest::newRow("longer than the answer, kept whole, and typing goes on")
        << "plantsplants"
        << "A"
        << "plantsplantsa" << false;
    QTest::newRow("capitals are not lowered") << "PLANTS"
                                              << ""
                                              << "PLANTS" << false;
    QTest::newRow("a space before") << " plants"
                                    << ""
                                    << " plants" << false;
    QTest::newRow("a space after") << "plants "
                                   << ""
                                   << "plants " << false;
    QTest::newRow("markup") << "<b>plants</b>"
                            << ""
                            << "<b>plants</b>" << false;
    QTest::newRow("a place holder") << "%1"
                                    << ""
                                    << "%1" << false;
    // Has the six characters of a full answer and differs only after "plan", so a comparison that
    // stops at the NUL or looks at the length alone would not do.
    QTest::newRow("a NUL") << QString::fromUtf16(u"plan\0s", 6) << ""
                           << QString::fromUtf16(u"plan\0s", 6) << false;
    QTest::newRow("the answer itself") << "plants"
                                       << ""
                                       << "plants" << true;
}

// Pasted text is neither lowered nor cut; the check compares it exactly and the feedback screen
// shows it as it stands.
void TestBadInput::pastingIntoBlanks()
{
    QFETCH(QString, pasted);
    QFETCH(QString, then);
    QFETCH(QString, expected);
    QFETCH(bool, right);
    Program program;
    unloadScreen<FrmIntro>();
    auto& fill = showScreen<FrmFill>();
    Program::settle();
    paste(fill.Text1, pasted);
    typeCharacters(fill.Text1, then);
    QCOMPARE(fill.Text1->text(), expected);
    // The other blanks are still empty, so the check opens the feedback screen even in the row
    // where this one is right.
    click(fill.cmdCheck);
    auto& feedback = requireScreen<FrmWrongBlank>();
    QCOMPARE(feedback.lblName1->caption(), expected);
    // isVisibleTo asks whether the picture would show once the feedback screen does, so the result
    // does not depend on the window itself being up.
    QCOMPARE(feedback.picHap1->isVisibleTo(&feedback), right);
    QCOMPARE(feedback.picSad1->isVisibleTo(&feedback), !right);
    QCOMPARE(gGoes, 1);
}

void TestBadInput::longPastesAreShownShort_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shownFrom"); // how the name box's text starts
    QString words;
    // Stops with the first word that reaches 32 000 characters. A word adds nine at most, so the
    // text stays below 32 767 and is pasted uncut.
    for (int i = 0; words.size() < 32000; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    QString family = QStringLiteral("👩");
    // One woman takes 2 UTF-16 units and each joiner with another woman 3 more. After 10 666
    // rounds that makes exactly 32 000 units, all of them a single visible character that has to
    // be cut inside.
    while (family.size() < 32000)
        family += QStringLiteral("\u200d👩");
    QTest::newRow("32 767 letters") << QString(32767, QLatin1Char('x')) << QString(40, 'x');
    QTest::newRow("a page of words") << words << "word0 word1 word2";
    // 6 and 32 761 letters add up to the 32 767 that a box holds. The text starts with the right
    // answer and must still be marked wrong.
    QTest::newRow("the answer, then a page of letters")
        << QStringLiteral("plants") + QString(32761, QLatin1Char('s')) << "plantssss";
    QTest::newRow("a letter under 32 766 accents")
        << QStringLiteral("a") + QString(32766, QChar(0x0301))
        << QStringLiteral("a") + QString(4, QChar(0x0301));
    QTest::newRow("emoji joined into one by the thousand") << family << QStringLiteral("👩\u200d👩");
}

// Text pasted by the page into all thirteen blanks is checked like any other, and each name
// box of the feedback screen holds no more of it than it can show, cut with an ellipsis.
void TestBadInput::longPastesAreShownShort()
{
    QFETCH(QString, pasted);
    QFETCH(QString, shownFrom);
    Program program;
    unloadScreen<FrmIntro>();
    auto& fill = showScreen<FrmFill>();
    Program::settle();
    for (toolkit::TextBox* blank : fill.blanks())
        paste(blank, pasted);
    QCOMPARE(fill.Text1->text(), pasted.left(32767));
    click(fill.cmdCheck);

    QCOMPARE(toolkit::Screens::instance().state<FrmWrongBlank>(), ScreenState::Shown);
    FrmWrongBlank& feedback = *loadedScreen<FrmWrongBlank>();
    QCOMPARE(feedback.lblTries->caption(), QStringLiteral("1"));
    for (int k = 1; k <= 13; ++k) {
        const QString caption = feedback.lblName(k)->caption();
        QVERIFY2(caption.startsWith(shownFrom), qPrintable(caption.left(40)));
        QVERIFY(caption.endsWith(QChar(0x2026)));
        // A limit on the length in UTF-16 units, so it also catches a caption that looks short but
        // carries thousands of accents or joiners.
        QVERIFY2(caption.size() <= 300, qPrintable(QString::number(caption.size())));
        QVERIFY(feedback.picSad(k)->isVisibleTo(&feedback));
    }
}

// ---- The printing password -------------------------------------------------------------------

void TestBadInput::passwords_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("printed");
    // How many times "That was not right!" must appear. Input that is empty after normalisation
    // counts as no attempt: no box and no page.
    QTest::addColumn<int>("wrongBoxes");

    QTest::newRow("empty") << QStringList{""} << false << 0;
    QTest::newRow("spaces") << QStringList{"    "} << false << 0;
    QTest::newRow("tabs and line breaks") << QStringList{"\t\r\n"} << false << 0;
    QTest::newRow("the right password with spaces around")
        << QStringList{"  \tQX7 \u00a0"} << true << 0;
    QTest::newRow("the wrong case") << QStringList{"qx7"} << false << 1;
    QTest::newRow("a space inside") << QStringList{"QX 7"} << false << 1;
    QTest::newRow("10 000 characters")
        << QStringList{QString(10000, QLatin1Char('Q'))} << false << 1;
    // 3 and 9997 characters make 10 000. A check that compares only the beginning would let this
    // through.
    QTest::newRow("10 000 characters that start right")
        << QStringList{QStringLiteral("QX7") + QString(9997, QLatin1Char('7'))} << false << 1;
    QTest::newRow("an accent on the last letter")
        << QStringList{QStringLiteral("QX7\u0301")} << false << 1;
    // Unicode compatibility normalisation (NFKC) would turn these into plain QX7, so the row shows
    // that the password is not folded that way.
    QTest::newRow("full-width letters") << QStringList{QStringLiteral("ＱＸ７")} << false << 1;
    // The length 4 brings the NUL into the string; a comparison that ends at a NUL would accept
    // it.
    QTest::newRow("a NUL after it") << QStringList{QString::fromUtf16(u"QX7\0", 4)} << false << 1;
    QTest::newRow("markup round it") << QStringList{"<b>QX7</b>"} << false << 1;
    QTest::newRow("wrong, Retry, right") << QStringList{"qx7", "QX7"} << true << 1;
}

// Only the right password prints; every other answer leaves the congratulations screen as it
// was, the word fill disabled behind it.
void TestBadInput::passwords()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, printed);
    QFETCH(int, wrongBoxes);
    Program program;
    quickPassword();
    FrmSmiley& smiley = congratulationsFor(program, QStringLiteral("Ann"));
    // Drops the question about the name, so that only boxes from the password are counted below.
    program.dialogs.messages.clear();
    for (const QString& t : typed)
        program.dialogs.type(t);
    // A wrong try is followed by Retry while another entry is waiting, otherwise by Cancel. For
    // "qx7" and "QX7" there is one box, answered Retry because 1 < 2; a single wrong entry gets
    // Cancel because 1 < 1 is false.
    for (int i = 0; i < wrongBoxes; ++i)
        program.dialogs.answer(i + 1 < typed.size() ? Answer::Retry : Answer::Cancel);
    click(smiley.Command3D1);

    // An answer left over would mean that a box expected by the row did not open.
    QVERIFY(program.dialogs.scriptUsedUp());
    QCOMPARE(program.dialogs.inputs.size(), typed.size());
    QCOMPARE(program.dialogs.messages.size(), wrongBoxes);
    for (const toolkit::Message& m : program.dialogs.messages)
        QCOMPARE(m.text, QStringLiteral("That was not right!"));
    QCOMPARE(program.printed.size(), printed ? 1 : 0);
    const auto& screens = toolkit::Screens::instance();
    QCOMPARE(screens.state<FrmEnd>(), printed ? ScreenState::Shown : ScreenState::NotLoaded);
    QCOMPARE(screens.state<FrmSmiley>(), printed ? ScreenState::NotLoaded : ScreenState::Shown);
    if (!printed)
        QVERIFY(!requireScreen<FrmFill>().isEnabledFlag());
}

// ---- Settings --------------------------------------------------------------------------------

void TestBadInput::settings_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("printed");
    // No branch of the test handles "none", so nothing is written and the delivered password
    // applies.
    QTest::newRow("no settings file at all") << "none" << true;
    // Tests run as root, whom no file mode stops: a folder in the file's place cannot be read.
    QTest::newRow("the pupil's settings file cannot be read") << "user file unreadable" << false;
    QTest::newRow("the school's settings file cannot be read") << "school file unreadable" << false;
    QTest::newRow("a damaged hash") << "damaged" << false;
    QTest::newRow("a hash of another algorithm") << "other algorithm" << false;
    QTest::newRow("the password in clear") << "clear" << false;
}

// A setting that cannot be read or trusted prints nothing and says so; it never falls back to
// the delivered password, which the school may have replaced.
void TestBadInput::settings()
{
    QFETCH(QString, setting);
    QFETCH(bool, printed);
    Program program;
    const QString userFile = tallowmere::pupilSettingsPath();
    const QString schoolFile = tallowmere::schoolSettingsPath();
    // Stores the value as it is, without PrintPassword::encode, so that malformed entries reach
    // the check.
    const auto setTo = [](const QString& value) {
        QSettings s = pupilSettings();
        s.setValue(QLatin1String(tallowmere::setting::password), value);
        s.sync();
    };
    // mkpath creates a folder with the very name of the settings file, so opening it as a file
    // fails whoever runs the test.
    if (setting == QLatin1String("user file unreadable"))
        QVERIFY(QDir().mkpath(userFile));
    else if (setting == QLatin1String("school file unreadable"))
        QVERIFY(QDir().mkpath(schoolFile));
    else if (setting == QLatin1String("damaged"))
        setTo(QStringLiteral("pbkdf2-sha256$100000$%%%$***"));
    else if (setting == QLatin1String("other algorithm"))
        setTo(QStringLiteral("sha1$1$c2FsdA==$2jmj7l5rSw0yVb/vlWAYkK/YBwk="));
    else if (setting == QLatin1String("clear"))
        setTo(deliveredPassword);

    FrmSmiley& smiley = congratulationsFor(program, QStringLiteral("Ann"));
    program.dialogs.messages.clear();
    program.dialogs.type(deliveredPassword);
    click(smiley.Command3D1);

    QCOMPARE(program.printed.size(), printed ? 1 : 0);
    QCOMPARE(toolkit::Screens::instance().state<FrmEnd>(),
             printed ? ScreenState::Shown : ScreenState::NotLoaded);
    if (printed) {
        QVERIFY(program.dialogs.messages.isEmpty());
        return;
    }
    // One box with a Stop icon and only OK, so there is no Retry: typing the password again would
    // not mend the setting.
    QCOMPARE(program.dialogs.messages.size(), 1);
    const toolkit::Message& told = program.dialogs.messages.first();
    QCOMPARE(told.icon, toolkit::Icon::Stop);
    QCOMPARE(told.buttons, toolkit::Buttons::Ok);
    QVERIFY(!told.text.contains(deliveredPassword));
    QCOMPARE(toolkit::Screens::instance().state<FrmSmiley>(), ScreenState::Shown);
    QVERIFY(!requireScreen<FrmFill>().isEnabledFlag());
}

void TestBadInput::setPrintPasswordWhereNothingCanBeWritten_data()
{
    // A path below the configuration folder. A slash at the end asks for a folder in that place,
    // no slash for a file, and an empty path for a plain file instead of the configuration folder
    // itself.
    QTest::addColumn<QString>("inTheWay");
    QTest::newRow("the settings file is a folder") << "Zelbrook/tallowmere.ini/";
    QTest::newRow("the settings folder is a file") << "Zelbrook";
    QTest::newRow("the configuration folder is a file") << "";
}

// --set-print-password says that it could not write, fails, and never shows the password.
void TestBadInput::setPrintPasswordWhereNothingCanBeWritten()
{
    QFETCH(QString, inTheWay);
    QTemporaryDir home;
    QString config = home.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    const QString blocker = QDir(config).filePath(inTheWay);
    if (inTheWay.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir().mkpath(blocker));
    } else if (inTheWay.isEmpty()) {
        config = home.filePath(QStringLiteral("plain-file"));
        // Opening for writing creates the empty file, and the QFile closes it at the end of the
        // block, before the program starts.
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QProcess teacher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the started program at the prepared folder, so the settings of whoever runs the tests
    // are not touched.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    teacher.setProcessEnvironment(env);
    teacher.start(QStringLiteral(TALLOWMERE_BINARY), {QStringLiteral("--set-print-password")});
    QVERIFY(teacher.waitForStarted());
    teacher.write("Owl 7 by the lake\n");
    // Ends the program's standard input, so that it cannot wait for more lines after the password.
    teacher.closeWriteChannel();
    QVERIFY(teacher.waitForFinished(20000));
    // Checked before the exit code, because a crash must not pass for an orderly failure.
    QCOMPARE(teacher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(teacher.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(teacher.readAllStandardError());
    QVERIFY2(said.contains(QLatin1String("tallowmere.ini")), qPrintable(said));
    // One word of the password is enough to look for; it would show up even if the message quoted
    // only the beginning.
    QVERIFY(!said.contains(QLatin1String("Owl")));
}

// ---- Printing ------------------------------------------------------------------------------

void TestBadInput::printerFailures_data()
{
    // Either one of the keywords that the test branches on or, failing that, a file path to print
    // to.
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("named"); // what the message must mention, if anything
    // An empty text is contained in any message, so such rows only ask that the message is not
    // empty.
    QTest::newRow("no default printer") << "system"
                                        << "";
    QTest::newRow("an unwritable PDF path") << "/nonexistent-folder/summary.pdf"
                                            << "/nonexistent-folder/summary.pdf";
    QTest::newRow("a PDF path that is a folder") << "folder"
                                                 << "";
    // On Linux this device can be opened, but every write to it fails as on a full disk, so the
    // error comes after the job has begun.
    QTest::newRow("a disk that fills up while the page is written") << "/dev/full"
                                                                    << "/dev/full";
    QTest::newRow("a file that cannot grow past 2 kB while the page is written") << "limited"
                                                                                 << "summary.pdf";
    QTest::newRow("a job that fails at the start") << "fails at start"
                                                   << "";
    QTest::newRow("a job that fails once the page is drawn") << "fails at end"
                                                             << "";
    QTest::newRow("a printer that takes the page and falls silent")
        << "falls silent"
        << "The page may not have been printed.\n\nThe test printer stopped";
}

// A failed page is told in a box, nothing counts as printed, and the congratulations screen
// stays for another try, which then prints.
void TestBadInput::printerFailures()
{
    QFETCH(QString, printer);
    QFETCH(QString, named);
    Program program;
    quickPassword();
    QTemporaryDir folder;
    if (printer == QLatin1String("system")) {
        // A job without a file goes to the system's default printer, and initTestCase has made
        // sure that there is none.
        toolkit::setPrintJobFactory([] { return std::make_unique<toolkit::PdfPrintJob>(); });
    } else if (printer == QLatin1String("falls silent")) {
        program.printerFailure = RecordingPrintJob::Failure::SilentAfterTaking;
    } else if (printer.startsWith(QLatin1String("fails"))) {
        program.printerFailure = printer == QLatin1String("fails at start")
                                     ? RecordingPrintJob::Failure::AtBegin
                                     : RecordingPrintJob::Failure::AtEnd;
    } else {
        QString file = printer;
        if (printer == QLatin1String("folder"))
            file = folder.path();
        else if (printer == QLatin1String("limited"))
            file = folder.filePath(QStringLiteral("summary.pdf"));
        // These rows take the path a pupil's own setting would take: it is written to the settings
        // file, and configuredPrintJob builds the job from it.
        QSettings s = pupilSettings();
        s.setValue(QStringLiteral("print/to-file"), file);
        s.sync();
        toolkit::setPrintJobFactory(configuredPrintJob);
    }
    FrmSmiley& smiley = congratulationsFor(program, QStringLiteral("Ann"));
    program.dialogs.messages.clear();
    program.dialogs.type(deliveredPassword);
    {
        // The limit object lives just for this block. The end of printing is awaited inside it, so
        // a job that is still writing after the click stays under the limit.
        const FileSizeLimit limit(printer == QLatin1String("limited") ? 2048 : 0);
        click(smiley.Command3D1);
        QVERIFY(printingEnded(program));
    }

    QCOMPARE(program.dialogs.messages.size(), 1);
    // A page cut off at the limit must not be left behind as a broken PDF.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("summary.pdf"))));
    const toolkit::Message& told = program.dialogs.messages.first();
    QCOMPARE(told.icon, toolkit::Icon::Stop);
    QVERIFY(!told.text.isEmpty());
    QVERIFY2(told.text.contains(named), qPrintable(told.text));
    QVERIFY(program.printed.isEmpty());
    const auto& screens = toolkit::Screens::instance();
    QCOMPARE(screens.state<FrmSmiley>(), ScreenState::Shown);
    QCOMPARE(screens.state<FrmEnd>(), ScreenState::NotLoaded);
    QVERIFY(!requireScreen<FrmFill>().isEnabledFlag());

    // The recording printer replaces whichever job failed, so the second try succeeds on the same
    // congratulations screen. The password is queued again because each try asks for it.
    program.printerFailure = RecordingPrintJob::Failure::None;
    toolkit::setPrintJobFactory(
        [&program] { return std::make_unique<RecordingPrintJob>(&program.printed); });
    program.dialogs.type(deliveredPassword);
    click(smiley.Command3D1);
    QCOMPARE(program.printed.size(), 1);
    QCOMPARE(screens.state<FrmEnd>(), ScreenState::Shown);
}

// Supplies main() with the QApplication that the widgets need. As the Q_OBJECT class is declared
// in a .cpp file, its moc output has to be included after it, or the program does not link.
QTEST_MAIN(TestBadInput)
#include "tst_bad_input.moc"
