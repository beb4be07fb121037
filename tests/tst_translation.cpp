#include "app/startup.h"
#include "diagram/caption_cycles.h"
#include "diagram/frm_tallowmere.h"
#include "flow/steps.h"
#include "reward/frm_smiley.h"
#include "reward/printed_summary.h"
#include "reward/summary_page.h"
#include "shell/frm_about.h"
#include "shell/frm_end.h"
#include "shell/frm_intro.h"
#include "shell/mdi_tallowmere.h"
#include "state/screen_flow.h"
#include "state/settings_table.h"
#include "support/answers.h"
#include "support/pdf.h"
#include "support/program.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/pdf_print_job.h"
#include "toolkit/text_wrap.h"
#include "toolkit/timer.h"
#include "wordfill/frm_fill.h"
#include "wordfill/frm_wrong_blank.h"
#include "wordfill/word_fill_text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cmath>

using namespace tallowmere;
using toolkit::Answer;

namespace {

// The path is a compile definition from the build. Its folder matters as well: shippedQm looks
// there for the compiled file of each language.
const QString pseudoQm = QStringLiteral(TALLOWMERE_PSEUDO_QM);
const QString templateTs = QStringLiteral(TALLOWMERE_TRANSLATIONS_BUILD "/tallowmere.ts");
const QString pseudoTs = QStringLiteral(TALLOWMERE_TRANSLATIONS_BUILD "/tallowmere_en_XA.ts");

const QString shippedTranslations = QStringLiteral(TALLOWMERE_SOURCE_TRANSLATIONS);
// Every language with a translation in the sources, which the build compiles and installs.
QStringList shippedLanguagesIn(const QString& folder)
{
    QStringList languages;
    const QString prefix = QStringLiteral("tallowmere_");
    for (const QString& ts : QDir(folder).entryList({prefix + QStringLiteral("*.ts")}, QDir::Files))
        languages << QFileInfo(ts).completeBaseName().mid(prefix.size());
    // English, the sources' own language, has only its plural forms there.
    languages.removeAll(QStringLiteral("en"));
    return languages;
}

// Filled once, before main runs. An empty list would leave the language tests without rows, so
// initTestCase insists that German is in it.
const QStringList shippedLanguages = shippedLanguagesIn(shippedTranslations);

QString shippedQm(const QString& language)
{
    return QFileInfo(pseudoQm).path() + QStringLiteral("/tallowmere_%1.qm").arg(language);
}

struct Message {
    QString context;
    QString source;
    QString translation; // of a text that counts, its forms one to a line
    QString disambiguation;
    QString state;     // the translation's type: empty when finished
    QStringList forms; // the translation, or each form of a text that counts
    bool counts = false;
};

// A translation's text, or the forms of a text that counts, each in an element of its own.
QStringList translationForms(QXmlStreamReader& xml)
{
    QStringList forms;
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement ||
           xml.name() != QLatin1String("translation")) {
        if (xml.atEnd())
            break;
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
        else if (xml.isCharacters())
            text += xml.text();
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

QList<Message> readMessages(const QString& ts)
{
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            const bool counts =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.append({context, {}, {}, {}, {}, {}, counts});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            messages.last().disambiguation = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().state = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().forms = translationForms(xml);
            messages.last().translation = messages.last().forms.join(QLatin1Char('\n'));
        }
    }
    return messages;
}

// A translation, the pseudo-translation unless told, installed for as long as it lives.
class InstalledTranslation {
public:
    explicit InstalledTranslation(const QString& qm = pseudoQm)
    {
        // Beneath it, as in the program: once installed, English's plural forms stay.
        installEnglishPlurals();
        loaded = !qm.isEmpty() && translator.load(qm);
        QCoreApplication::installTranslator(&translator);
    }
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&translator); }
    bool loaded = false;

private:
    QTranslator translator;
};

// These are situations rather than forms: WordFill and WordList are the same form, once at rest
// and once with its word list running.
enum class Screen { Welcome, Diagram, WordFill, WordList, Feedback, Congratulations, End, Exit };

// Goes straight to the word fill without the diagram being solved. It needs a living Program, and
// the reference holds only as long as that form stays loaded.
FrmFill& wordFill()
{
    unloadScreen<FrmIntro>();
    showScreen<FrmFill>();
    Program::settle();
    return requireScreen<FrmFill>();
}

// Brings the program to the screen by the pupil's own steps where they are short.
void bringUp(Program& program, Screen screen)
{
    // A new value needs a case here and a row in the screens table, or no test will visit it. The
    // welcome case is empty because a new Program already stands at that screen.
    switch (screen) {
    case Screen::Welcome:
        break;
    case Screen::Diagram:
        // The Yes is the scripted reply to the box that asks whether the name is right.
        enterName(program, QStringLiteral("Ann"), Answer::Yes);
        break;
    case Screen::WordFill:
        wordFill();
        break;
    case Screen::WordList: {
        FrmFill& fill = wordFill();
        click(fill.Command3D1);
        // The timer's signal is sent by hand, so the list has moved on three ticks without the
        // test waiting for the clock.
        for (int tick = 0; tick < 3; ++tick)
            emit fill.Timer1->timer();
        break;
    }
    case Screen::Feedback:
        // The blanks are still empty at this check, so it leads to the feedback screen and not to
        // the congratulations.
        click(wordFill().cmdCheck);
        break;
    case Screen::Congratulations: {
        FrmFill& fill = wordFill();
        // After this double click the check passes without a word being typed, which keeps the way
        // to the congratulations short. winWordFill takes the long way, by typing.
        emit fill.Image1->doubleClicked();
        click(fill.cmdCheck);
        break;
    }
    case Screen::End:
        // The welcome screen is unloaded first, so that shownWindows does not count it along with
        // the end screen. The exit case below leaves it loaded and shows its form besides.
        unloadScreen<FrmIntro>();
        showScreen<FrmEnd>();
        break;
    case Screen::Exit:
        showScreen<FrmAbout>();
        break;
    }
    Program::settle();
}

// The names become the tags of the data rows, so they have to differ from each other. Every screen
// test draws its rows from this table.
const std::pair<const char*, Screen> screens[] = {
    {"welcome", Screen::Welcome},
    {"diagram", Screen::Diagram},
    {"word fill", Screen::WordFill},
    {"word list running", Screen::WordList},
    {"feedback", Screen::Feedback},
    {"congratulations", Screen::Congratulations},
    {"end", Screen::End},
    {"exit", Screen::Exit},
};

void addScreenRows()
{
    QTest::addColumn<Screen>("screen");
    for (const auto& [name, screen] : screens)
        QTest::newRow(name) << screen;
}

// Every screen in the pseudo-translation and in each shipped language.
void addTranslatedScreenRows()
{
    // Each table holds eight rows for the pseudo-translation and eight more for each shipped
    // language, so three languages would make 32. The tests fetch the columns by these names.
    QTest::addColumn<QString>("qm");
    QTest::addColumn<Screen>("screen");
    for (const auto& [name, screen] : screens)
        QTest::addRow("pseudo, %s", name) << pseudoQm << screen;
    for (const QString& language : shippedLanguages) {
        for (const auto& [name, screen] : screens)
            QTest::addRow("%s, %s", qPrintable(language), name) << shippedQm(language) << screen;
    }
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// The main window and every screen shown in or over it.
QList<QWidget*> shownWindows()
{
    // The main window is put in by hand and comes first. Forms that are loaded but hidden are left
    // out, so a check does not judge a screen the pupil cannot see.
    QList<QWidget*> windows{&mainWindow()};
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* form = qobject_cast<toolkit::Form*>(widget); form && form->isShown())
            windows.append(form);
    }
    return windows;
}

// Goes down into submenus, so a menu's own title comes directly before the titles of its entries.
// The texts keep their ampersands, which sharedAccessKeys needs.
void addMenuTexts(const QList<QAction*>& actions, QStringList& texts)
{
    for (QAction* action : actions) {
        texts << action->text();
        if (action->menu())
            addMenuTexts(action->menu()->actions(), texts);
    }
}

// Every text a window shows, in the order its controls were made.
QStringList textsOf(QWidget* window)
{
    // The order is title, labels with panels and frames, buttons, then menus. Tests compare an
    // English and a translated list position by position, so the order may depend on the controls
    // but not on what they say.
    QStringList texts{window->windowTitle()};
    for (auto* surface : window->findChildren<toolkit::Surface*>()) {
        // Labels are items drawn on a surface and not child widgets, so findChildren on the window
        // would miss them. They are reached through the surface that holds them.
        for (toolkit::Item* item : surface->items()) {
            if (auto* label = qobject_cast<toolkit::Label*>(item))
                texts << label->caption();
        }
        if (auto* panel = qobject_cast<toolkit::Panel3D*>(surface))
            texts << panel->caption();
        if (auto* frame = qobject_cast<toolkit::Frame*>(surface))
            texts << frame->caption();
    }
    for (auto* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (auto* bar : window->findChildren<QMenuBar*>())
        addMenuTexts(bar->actions(), texts);
    // A form hands out its document menu as a list of actions, so it is read here in addition to
    // the menu bars found under the window.
    if (auto* form = qobject_cast<toolkit::Form*>(window))
        addMenuTexts(form->documentMenu(), texts);
    return texts;
}

// Each call builds a Program of its own, whose texts come out in whatever translation is installed
// at that moment. The strings are copied out before the Program ends, so two calls, one in English
// and one translated, can be compared.
QStringList screenTexts(Screen screen)
{
    Program program;
    bringUp(program, screen);
    QStringList texts;
    for (QWidget* window : shownWindows())
        texts += textsOf(window);
    return texts;
}

// Lists all the message boxes first and then all the input boxes, not the order in which they
// appeared. That does not disturb the comparison, since both runs are listed in the same way.
QStringList boxTexts(const ScriptedDialogs& dialogs)
{
    QStringList texts;
    for (const toolkit::Message& message : dialogs.messages)
        texts << message.title << message.text;
    for (const toolkit::InputRequest& input : dialogs.inputs)
        texts << input.title << input.prompt;
    return texts;
}

// Every message and input box on the road: the name check, a wrong and a right diagram, a
// wrong printing password, and a page the printer would not take.
QStringList messageBoxTexts()
{
    Program program;
    enterName(program, QStringLiteral("Ann"), Answer::Yes);
    auto& diagram = requireScreen<FrmTallowmere>();
    program.dialogs.answer(Answer::Ok);
    clickMenu(diagram.menuBar(), diagram.mnuCheck->text());
    solveDiagram(diagram);
    program.dialogs.answer(Answer::Ok);
    clickMenu(diagram.menuBar(), diagram.mnuCheck->text());
    Program::settle();
    auto& fill = requireScreen<FrmFill>();
    emit fill.Image1->doubleClicked();
    click(fill.cmdCheck);
    program.printerFailure = RecordingPrintJob::Failure::AtBegin;
    program.dialogs.type(QStringLiteral("wrong"));
    program.dialogs.answer(Answer::Retry);
    program.dialogs.type(QStringLiteral("QX7"));
    click(requireScreen<FrmSmiley>().Command3D1);
    return boxTexts(program.dialogs);
}

QStringList printedTexts()
{
    // The recording job keeps the lines in memory, so no printer or file is needed to read the
    // page's texts.
    RecordingPrintJob job;
    printSummary(job, QStringLiteral("Ann"), 2);
    QStringList texts;
    for (const PrintedLine& line : job.lines)
        texts << line.text;
    return texts;
}

// A text the program reads as a number rather than shows.
bool isNumber(const QString& text)
{
    // The whole text has to be digits: 12 is a number, while 12 words and the empty text are not.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text).hasMatch();
}

// Tells which texts a translation has to change. An empty caption or a bare number reads the same
// in every language and is passed over.
bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// With this flag the ampersand of an access key takes no width: &Check is measured as the word
// Check, as it is drawn.
qreal captionWidth(const QFont& font, const QString& caption)
{
    return QFontMetricsF(font).size(Qt::TextShowMnemonic, caption).width();
}

// The style knows how much of a button its border and padding take, so it is asked for the room
// left over. initFrom copies only the general state of the widget, which is why the text is set by
// hand.
QRectF pushButtonTextArea(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// What a window's controls show that does not fit them, one line each.
QStringList captionsThatDoNotFit(QWidget* window)
{
    QStringList misfits;
    const QString where = window->windowTitle() + QStringLiteral(": ");
    // These buttons draw with captionFont, which may be smaller than their own font for a long
    // translation, so the width is measured in that font. What is reported here is too wide even
    // so.
    for (auto* button : window->findChildren<toolkit::Command3D*>()) {
        if (captionWidth(button->captionFont(), button->text()) > button->captionArea().width())
            misfits << where + QStringLiteral("button '%1'").arg(button->text());
    }
    for (auto* button : window->findChildren<QPushButton*>()) {
        if (captionWidth(button->font(), button->text()) > pushButtonTextArea(button).width())
            misfits << where + QStringLiteral("button '%1'").arg(button->text());
    }
    for (auto* panel : window->findChildren<toolkit::Panel3D*>()) {
        const QRectF room = panel->captionArea();
        // Panels wrap their captions, so both directions count: more lines make the text higher,
        // and a single word too long to break makes it wider than the room.
        const QRectF needed =
            QFontMetricsF(panel->captionFont())
                .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, panel->caption());
        if (needed.width() > room.width() || needed.height() > room.height())
            misfits << where + QStringLiteral("panel '%1'").arg(panel->caption());
    }
    return misfits;
}

// Labels of a fixed size with a line of text whose letters (descenders apart) run out of the
// box.
QStringList labelsThatDoNotFit(QWidget* window)
{
    QStringList misfits;
    for (auto* surface : window->findChildren<toolkit::Surface*>()) {
        for (toolkit::Item* item : surface->items()) {
            auto* label = qobject_cast<toolkit::Label*>(item);
            // A label that sizes itself grows with its text and cannot be too small for it.
            if (!label || label->design().autoSize)
                continue;
            const qreal ascent = QFontMetricsF(label->font()).ascent();
            for (const QRectF& line : label->textRects(0, int(label->caption().size()))) {
                // Top plus ascent is the baseline, where letters without descenders end. With an
                // ascent of 12, a line starting at 40 needs the box to reach down to 52; a bottom
                // edge at 50 is reported.
                if (line.top() + ascent > label->bounds().bottom()) {
                    misfits << window->windowTitle() + QStringLiteral(": label '%1'")
                                                           .arg(label->caption().simplified());
                    // One line outside is enough to name the label, and stopping here keeps it
                    // from being listed once for each further line.
                    break;
                }
            }
        }
    }
    return misfits;
}

// What a check finds amiss on one screen's shown windows, in a translation.
QStringList translatedMisfits(const QString& qm, Screen screen, QStringList (*check)(QWidget*))
{
    const InstalledTranslation translation(qm);
    // A missing file is returned as a misfit. Otherwise the check would run on the English texts
    // and pass without having seen the translation.
    if (!translation.loaded)
        return {QStringLiteral("%1 did not load").arg(qm)};
    // Built after the translation, so that the screens take their first texts from it.
    Program program;
    bringUp(program, screen);
    QStringList misfits;
    for (QWidget* window : shownWindows())
        misfits += check(window);
    return misfits;
}

// The characters of a label that lie across a box, in order.
QString textUnder(const toolkit::Label& label, const QRectF& box)
{
    // Collects the characters one by one, so the result is the hidden word itself and can be
    // compared with the answer. Neighbouring letters or spaces caught under the box would show up
    // in it and make the comparison fail.
    QString covered;
    const QString caption = label.caption();
    for (int i = 0; i < caption.size(); ++i) {
        for (const QRectF& r : label.textRects(i, 1)) {
            // Sideways the whole character has to lie inside: with a box from 10 to 50, a letter
            // from 48 to 52 is not covered. Up and down its middle is enough, since a line may be
            // taller than the blank.
            const bool across = box.left() <= r.left() && r.right() <= box.right();
            if (across && box.top() <= r.center().y() && r.center().y() <= box.bottom())
                covered += caption[i];
        }
    }
    return covered;
}

// The word a blank covers must be its answer, in whatever letter case the paragraph writes it.
// Each blank then takes its answer typed in full, and the check counts every one right.
void winWordFill(FrmFill& fill)
{
    // Entry i is the paragraph that hides the word of blank i: four blanks lie in Label1, two in
    // each of Label2 to Label5, and the last in Label7. The list has to keep the order of
    // blanks().
    const QList<toolkit::Label*> paragraphs{
        fill.Label1, fill.Label1, fill.Label1, fill.Label1, fill.Label2, fill.Label2, fill.Label3,
        fill.Label3, fill.Label4, fill.Label4, fill.Label5, fill.Label5, fill.Label7};
    for (int i = 0; i < 13; ++i) {
        // Answers are counted from 1 and blanks from 0, hence the added one.
        const QString word = WordFillText::answer(i + 1);
        toolkit::TextBox* blank = fill.blanks()[i];
        // A failing comparison returns from this helper alone, and the calling test carries on
        // after it. Callers therefore do nothing afterwards that relies on the word fill having
        // been won.
        QCOMPARE(textUnder(*paragraphs[i], QRectF(blank->geometry())).toLower(), word);
        blank->setFocus();
        typeInto(blank, word);
        // Shows that the blank took the whole word, which it would not if it allowed fewer letters
        // than the translated answer has.
        QCOMPARE(blank->text(), word);
    }
    click(fill.cmdCheck);
    QCOMPARE(toolkit::Screens::instance().state<FrmSmiley>(), toolkit::ScreenState::Shown);
}

// The letters of a label's text that a drawn item or control lies over: over the middle of
// their line, where the letters are, not just its edge.
QString lettersUnder(const toolkit::Label& label, const QRectF& cover)
{
    QString covered;
    const QString caption = label.caption();
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i].isSpace())
            continue;
        for (const QRectF& r : label.textRects(i, 1)) {
            const qreal edge = r.height() / 4;
            if (r.adjusted(0, edge, 0, -edge).intersects(cover))
                covered += caption[i];
        }
    }
    return covered;
}

// A label's text as its lines break, spaces and all.
QStringList linesOf(const toolkit::Label& label)
{
    QStringList lines;
    int start = 0;
    // wrapLines gives the length of each line. With lengths 10 and 8 the first line is characters
    // 0 to 9 and the second 10 to 17.
    for (int length : toolkit::wrapLines(label.caption(), label.font(), label.bounds().width())) {
        lines << label.caption().mid(start, length);
        start += length;
    }
    return lines;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found << m.captured();
    // Sorted, because a language may need the values in another order: %2 of %1 has the same
    // placeholders as %1 of %2. The forms %1 and %L1 still count as different.
    found.sort();
    return found;
}

// Counts the keys without comparing their letters, for a translation may choose its own. An
// ampersand before a space or another ampersand marks no key, so Ann && Bo counts none.
qsizetype accessKeys(const QString& text)
{
    static const QRegularExpression accessKey(QStringLiteral("&[^&\\s]"));
    return text.count(accessKey);
}

// The access keys of a window's buttons and menus that more than one of them uses.
QStringList sharedAccessKeys(QWidget* window)
{
    // Gathers only what answers to an access key. Entries of submenus are put together with the
    // menu titles and buttons, so a key used in two different menus counts as shared too.
    QStringList texts;
    for (auto* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (auto* bar : window->findChildren<QMenuBar*>())
        addMenuTexts(bar->actions(), texts);
    if (auto* form = qobject_cast<toolkit::Form*>(window))
        addMenuTexts(form->documentMenu(), texts);
    QMap<QKeySequence, QStringList> users;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        // Texts without an access key give an empty sequence. Without this test they would all
        // gather under that one entry and be reported as sharing it.
        if (!key.isEmpty())
            users[key] << text;
    }
    QStringList shared;
    for (auto it = users.cbegin(); it != users.cend(); ++it) {
        if (it.value().size() > 1)
            shared << it.value().join(QStringLiteral(" / "));
    }
    return shared;
}

// Where keys go, as the window system sends them: to an open menu, the focused control, or
// the active window.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The order matters: while a menu is open it takes the keys, even though a control behind it
    // may still have the focus.
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    // With no window to take the key the test is marked as failed here, but only this helper
    // returns.
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
    Program::settle();
}

// Presses the access key that a caption shows, with Alt.
void pressAccessKey(const QString& caption)
{
    // The key is taken from the caption as shown, so the test presses what the pupil reads: &Ja
    // gives Alt+J. The letter is used by itself, since Alt is handed over separately.
    const QKeySequence key = QKeySequence::mnemonic(caption);
    QVERIFY2(!key.isEmpty(), qPrintable(caption));
    pressKey(key[0].key(), Qt::AltModifier);
}

// A translation begun but not finished: the first paragraph translated, its hidden words not.
class HalfTranslation : public QTranslator {
public:
    // The null string returned for all other texts tells Qt that there is no translation, and it
    // falls back on the English. The answers hidden in the paragraph are among those texts.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1String(context) == QLatin1String("WordFillText") &&
            QLatin1String(source).startsWith(QLatin1String("   All green plants")))
            return QStringLiteral("   Alle grünen Pflanzen nehmen Kohlenstoffdioxid auf.");
        return {};
    }
    // No file is loaded, so the base class would call this translator empty. Saying otherwise
    // makes Qt treat it as one that has texts.
    bool isEmpty() const override { return false; }
};

} // namespace

// Lets the data columns carry a Screen. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Screen)

// The program in another language: its texts all reach the translation, a translation for the
// system's language is found and loaded, and texts 30 % longer than the English still fit.
class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before all others, and if it fails the tests are not run. A slot
    // whose name ends in _data supplies the rows of the test it is named after.
    void initTestCase();

    void pseudoTranslationIsLongerAndKeepsItsMarks();
    void everyScreenTextIsTranslated_data();
    void everyScreenTextIsTranslated();
    void messageBoxesAndThePageAreTranslated();

    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void labelsHoldTheirWholeText_data();
    void labelsHoldTheirWholeText();
    void englishKeepsTheDesignFonts_data();
    void englishKeepsTheDesignFonts();
    void translatedWordFillCanBeWon();

    void translationForTheLocaleIsLoaded_data();
    void translationForTheLocaleIsLoaded();

    void schoolSettingChoosesTheLanguage_data();
    void schoolSettingChoosesTheLanguage();

    void shippedTranslationIsFinished_data();
    void shippedTranslationIsFinished();
    void accessKeysDifferOnEachWindow_data();
    void accessKeysDifferOnEachWindow();
    void wordFillCanBeWonInEachLanguage_data();
    void wordFillCanBeWonInEachLanguage();
    void wordFillKeepsItsLettersInEachLanguage_data();
    void wordFillKeepsItsLettersInEachLanguage();
    void halfTranslatedWordFillStaysWhole();
    void welcomePicturesCoverNoWord_data();
    void welcomePicturesCoverNoWord();
    void diagramCaptionsStepAndAgree_data();
    void diagramCaptionsStepAndAgree();
    void printedPageStaysOnOneSheet_data();
    void printedPageStaysOnOneSheet();
    void printedPageCopiesOutLetterForLetter_data();
    void printedPageCopiesOutLetterForLetter();
    void keyboardRoadInEachLanguage_data();
    void keyboardRoadInEachLanguage();
    void wordListKeyStopsTheListInEachLanguage_data();
    void wordListKeyStopsTheListInEachLanguage();
    void feedbackFootCountsInEachLanguage_data();
    void feedbackFootCountsInEachLanguage();
    void englishPluralsHoldEveryTextThatCounts();
    void blankLinesShowWholeInEachLanguage_data();
    void blankLinesShowWholeInEachLanguage();
    void focusRingCrossesNoLetter_data();
    void focusRingCrossesNoLetter();
    void menuEntryIsTranslated_data();
    void menuEntryIsTranslated();
    void metadataIsTranslated_data();
    void metadataIsTranslated();

private:
    // Filled by initTestCase and only read afterwards. The template lists every text of the
    // program and is the measure for both the pseudo-translation and the shipped ones.
    QList<Message> templateMessages;
    QList<Message> pseudoMessages;
};

void TestTranslation::initTestCase()
{
    templateMessages = readMessages(templateTs);
    pseudoMessages = readMessages(pseudoTs);
    QVERIFY2(!templateMessages.isEmpty(), qPrintable(templateTs));
    // Guards against a wrong source folder, which would give no languages and so no rows for the
    // tests that go through them.
    QVERIFY2(shippedLanguages.contains(QStringLiteral("de")), qPrintable(shippedTranslations));
    QVERIFY(InstalledTranslation().loaded);
}

void TestTranslation::pseudoTranslationIsLongerAndKeepsItsMarks()
{
    QCOMPARE(pseudoMessages.size(), templateMessages.size());
    const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    const QRegularExpression accessKey(QStringLiteral("&([^&])"));
    const auto drawn = [](QString text) {
        return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"))
            .size();
    };
    const auto all = [](const QRegularExpression& pattern, const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& m : pattern.globalMatch(text))
            found << m.captured();
        return found;
    };
    for (int i = 0; i < templateMessages.size(); ++i) {
        const QString& source = templateMessages[i].source;
        QCOMPARE(pseudoMessages[i].source, source);
        for (const QString& translation : pseudoMessages[i].forms) {
            if (isNumber(source)) {
                QCOMPARE(translation, source);
                continue;
            }
            QVERIFY2(drawn(translation) >= std::ceil(1.3 * drawn(source)),
                     qPrintable(source + " -> " + translation));
            QCOMPARE(all(placeholder, translation), all(placeholder, source));
            QCOMPARE(all(accessKey, translation), all(accessKey, source));
            QCOMPARE(translation.size() - translation.trimmed().size(),
                     source.size() - source.trimmed().size());
        }
    }
}

void TestTranslation::everyScreenTextIsTranslated_data()
{
    addScreenRows();
}

void TestTranslation::everyScreenTextIsTranslated()
{
    QFETCH(Screen, screen);
    // The English texts have to be collected first, since the translation stays installed until
    // the test ends.
    const QStringList english = screenTexts(screen);
    const InstalledTranslation translation;
    const QStringList translated = screenTexts(screen);
    // Lists of the same length are needed before they can be compared by position.
    QCOMPARE(translated.size(), english.size());
    for (int i = 0; i < english.size(); ++i) {
        if (hasLetter(english[i]))
            QVERIFY2(translated[i] != english[i], qPrintable(english[i]));
    }
}

void TestTranslation::messageBoxesAndThePageAreTranslated()
{
    const QStringList english = messageBoxTexts() + printedTexts();
    const InstalledTranslation translation;
    const QStringList translated = messageBoxTexts() + printedTexts();
    QCOMPARE(translated.size(), english.size());
    // Two empty lists would pass the loop below, so this makes sure that the steps really brought
    // up boxes and lines.
    QVERIFY(english.size() > 30);
    for (int i = 0; i < english.size(); ++i) {
        if (hasLetter(english[i]))
            QVERIFY2(translated[i] != english[i], qPrintable(english[i]));
    }
}

void TestTranslation::captionsFitTheirControls_data()
{
    addTranslatedScreenRows();
}

void TestTranslation::captionsFitTheirControls()
{
    QFETCH(QString, qm);
    QFETCH(Screen, screen);
    // The check sees each window as it stands after the program has adapted its fonts. The misfits
    // are joined so that one failure names them all.
    const QStringList misfits = translatedMisfits(qm, screen, captionsThatDoNotFit);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void TestTranslation::labelsHoldTheirWholeText_data()
{
    addTranslatedScreenRows();
}

void TestTranslation::labelsHoldTheirWholeText()
{
    QFETCH(QString, qm);
    QFETCH(Screen, screen);
    // The label check looks at height, where captionsThatDoNotFit looks at buttons and panels. A
    // longer text breaks into more lines, and the last of them may leave a box of fixed size.
    const QStringList misfits = translatedMisfits(qm, screen, labelsThatDoNotFit);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void TestTranslation::englishKeepsTheDesignFonts_data()
{
    addScreenRows();
}

// Captions are made smaller only for a translation: every English one fits at its design size.
void TestTranslation::englishKeepsTheDesignFonts()
{
    QFETCH(Screen, screen);
    Program program;
    bringUp(program, screen);
    for (QWidget* window : shownWindows()) {
        // captionFont is what is drawn and font is what was set, so the two being equal means that
        // the caption was not made smaller. No translation is installed in this test.
        for (auto* button : window->findChildren<toolkit::Command3D*>())
            QVERIFY2(button->captionFont() == button->font(), qPrintable(button->text()));
        for (auto* panel : window->findChildren<toolkit::Panel3D*>())
            QVERIFY2(panel->captionFont() == panel->font(), qPrintable(panel->caption()));
        for (auto* surface : window->findChildren<toolkit::Surface*>()) {
            for (toolkit::Item* item : surface->items()) {
                if (auto* label = qobject_cast<toolkit::Label*>(item))
                    QVERIFY2(label->font() == toolkit::designFont(label->design().font),
                             qPrintable(label->caption()));
            }
        }
    }
}

// Each blank lies over its translated word, takes it typed in full, and the check knows it.
void TestTranslation::translatedWordFillCanBeWon()
{
    const InstalledTranslation translation;
    Program program;
    // Makes sure that the answers are translated before the game is played. If the word fill had
    // fallen back on English, winning it would show nothing about the translation.
    for (int i = 0; i < 13; ++i)
        QVERIFY2(WordFillText::answer(i + 1) != wordFillAnswers()[i],
                 qPrintable(wordFillAnswers()[i]));
    winWordFill(wordFill());
}

void TestTranslation::translationForTheLocaleIsLoaded_data()
{
    // installed is the name given to a copy of the pseudo-translation, translated tells whether
    // the welcome text should change, and yesButton is the text expected from Qt's own
    // translation.
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("yesButton");
    QTest::newRow("the language's") << "tallowmere_de.qm"
                                    << "de_DE" << true << "&Ja";
    QTest::newRow("the language and region's") << "tallowmere_de_AT.qm"
                                               << "de_AT" << true << "&Ja";
    // The button has to stay English too: with no Italian for the program, Qt's message boxes are
    // not to speak Italian beside English screens.
    QTest::newRow("another language's") << "tallowmere_de.qm"
                                        << "it_IT" << false << "&Yes";
    QTest::newRow("none at all") << QString() << "nl_NL" << false << "&Yes";
    // Nothing is put in the data folder here, so the French has to come from the translations that
    // belong to the program.
    QTest::newRow("a shipped one") << QString() << "fr_FR" << true << "&Oui";
}

void TestTranslation::translationForTheLocaleIsLoaded()
{
    QFETCH(QString, installed);
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    QFETCH(QString, yesButton);
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        QSKIP("Qt's own translations (the Debian package qt6-translations-l10n) are missing.");

    // A user's data folder, as the program searches it.
    QTemporaryDir data;
    QVERIFY(QDir(data.path()).mkpath(QStringLiteral("tallowmere/translations")));
    // The content is the same whatever the copy is called, so the file name alone tells the
    // program which language it is for.
    if (!installed.isEmpty())
        QVERIFY(QFile::copy(pseudoQm, data.filePath("tallowmere/translations/" + installed)));
    // Has to be set before installTranslations, which looks for the file under this folder.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

    installTranslations(QLocale(locale));
    // The texts are kept in variables and compared only after the clean-up. A failing comparison
    // returns at once and would otherwise leave the language and the data folder to the tests that
    // follow.
    const QString welcome = FrmIntro::tr("Welcome!");
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No);
    const QString yes = box.button(QMessageBox::Yes)->text();
    // The C locale has no translation: this takes away whatever was loaded.
    installTranslations(QLocale::c());
    qunsetenv("XDG_DATA_HOME");

    QCOMPARE(welcome != QLatin1String("Welcome!"), translated);
    QCOMPARE(yes, yesButton);
    // Checks the clean-up itself: with the C locale the welcome text is back in English.
    QCOMPARE(FrmIntro::tr("Welcome!"), QStringLiteral("Welcome!"));
}

void TestTranslation::schoolSettingChoosesTheLanguage_data()
{
    QTest::addColumn<QString>("school");  // the school's settings file
    QTest::addColumn<QString>("user");    // the user's
    QTest::addColumn<QString>("welcome"); // the welcome screen's title then; empty: the computer's
    QTest::newRow("none") << QString() << QString() << QString();
    QTest::newRow("the school's German") << "[General]\nlanguage=de\n"
                                         << QString() << "Willkommen!";
    QTest::newRow("written in small letters") << "[general]\nlanguage = fr\n"
                                              << QString() << "Bienvenue !";
    QTest::newRow("with a region") << "[General]\nlanguage=es_MX\n" << QString() << "¡Bienvenidos!";
    QTest::newRow("English against the computer's") << "[General]\nlanguage=en\n"
                                                    << QString() << "Welcome!";
    QTest::newRow("a user's own wins") << "[General]\nlanguage=de\n"
                                       << "[General]\nlanguage=fr\n"
                                       << "Bienvenue !";
    QTest::newRow("no language's name") << "[General]\nlanguage=deutsch\n"
                                        << QString() << QString();
    QTest::newRow("a user's that names no language leaves the school's")
        << "[General]\nlanguage=de\n"
        << "[General]\nlanguage=deutsch\n"
        << "Willkommen!";
}

// The school's settings file chooses the language over the computer's, and a user's own file
// over the school's.
void TestTranslation::schoolSettingChoosesTheLanguage()
{
    QFETCH(QString, school);
    QFETCH(QString, user);
    QFETCH(QString, welcome);
    QTemporaryDir folder;
    const auto write = [&folder](const QString& scope, const QString& text) {
        QDir(folder.path()).mkpath(scope + QStringLiteral("/Zelbrook"));
        QFile file(folder.filePath(scope + QStringLiteral("/Zelbrook/tallowmere.ini")));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    };
    QVERIFY(write(QStringLiteral("system"), school));
    QVERIFY(write(QStringLiteral("user"), user));
    usePupilSettingsFile(folder.filePath("user/Zelbrook/tallowmere.ini"));
    useSchoolSettingsFile(folder.filePath("system/Zelbrook/tallowmere.ini"));
    installTranslations(QLocale::system());
    const QString computers = FrmIntro::tr("Welcome!");
    installTranslations(chosenLocale());
    const QString title = FrmIntro::tr("Welcome!");
    installTranslations(QLocale::c());
    QCOMPARE(title, welcome.isEmpty() ? computers : welcome);
}

void TestTranslation::shippedTranslationIsFinished_data()
{
    addLanguageRows();
}

// Every text of the program is in the translation, finished, with its placeholders and its
// access key, and nothing is left over from texts the program no longer has.
void TestTranslation::shippedTranslationIsFinished()
{
    QFETCH(QString, language);
    const QString ts = shippedTranslations + QStringLiteral("/tallowmere_%1.ts").arg(language);
    const QList<Message> translated = readMessages(ts);
    QCOMPARE(translated.size(), templateMessages.size());
    const auto key = [](const Message& m) {
        return QStringList{m.context, m.source, m.disambiguation};
    };
    QSet<QStringList> inTemplate;
    for (const Message& m : templateMessages)
        inTemplate.insert(key(m));
    for (const Message& m : translated) {
        const QString what = m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(inTemplate.contains(key(m)), qPrintable(what));
        QVERIFY2(m.state.isEmpty(), qPrintable(m.state + QStringLiteral(" ") + what));
        for (const QString& form : m.forms) {
            QVERIFY2(!form.trimmed().isEmpty(), qPrintable(what));
            QCOMPARE(placeholders(form), placeholders(m.source));
            QCOMPARE(accessKeys(form), accessKeys(m.source));
            QCOMPARE(isNumber(form), isNumber(m.source));
        }
    }
}

void TestTranslation::accessKeysDifferOnEachWindow_data()
{
    addTranslatedScreenRows();
}

void TestTranslation::accessKeysDifferOnEachWindow()
{
    QFETCH(QString, qm);
    QFETCH(Screen, screen);
    if (qm == pseudoQm)
        QSKIP("The pseudo-translation keeps the English access keys.");
    // A language file that does not load fails here as well, because translatedMisfits returns
    // that as a line of its own.
    const QStringList shared = translatedMisfits(qm, screen, sharedAccessKeys);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
}

void TestTranslation::wordFillCanBeWonInEachLanguage_data()
{
    addLanguageRows();
}

// Each answer is one word of the list, in the small letters that typing gives, and each blank
// lies over its own word.
void TestTranslation::wordFillCanBeWonInEachLanguage()
{
    QFETCH(QString, language);
    const InstalledTranslation translation(shippedQm(language));
    QVERIFY(translation.loaded);
    const QStringList list = WordFillText::wordList();
    QSet<QString> answers;
    for (int k = 1; k <= WordFillText::blankCount; ++k) {
        const QString answer = WordFillText::answer(k);
        QCOMPARE(answer, answer.toLower());
        // Exactly once: an answer missing from the list could not be found by the pupil, and one
        // listed twice would leave a word over.
        QVERIFY2(list.count(answer) == 1, qPrintable(answer));
        answers.insert(answer);
    }
    // As many different answers as listed words means that each word in the list belongs to some
    // blank.
    QCOMPARE(answers.size(), list.size());
    Program program;
    winWordFill(wordFill());
}

void TestTranslation::wordFillKeepsItsLettersInEachLanguage_data()
{
    addLanguageRows();
}

// A real translation is worded to fit the word fill: its paragraphs and heading keep their
// design size, and the heading stays inside the window; so does the foot of its feedback.
void TestTranslation::wordFillKeepsItsLettersInEachLanguage()
{
    QFETCH(QString, language);
    const InstalledTranslation translation(shippedQm(language));
    Program program;
    FrmFill& fill = wordFill();
    // A label whose text was too long would have been given a smaller font, so the design font
    // shows that the wording fits at full size.
    for (const toolkit::Label* text : {fill.Label10, fill.Label1, fill.Label2, fill.Label3,
                                       fill.Label4, fill.Label5, fill.Label7, fill.Label8}) {
        QVERIFY2(text->font() == toolkit::designFont(text->design().font),
                 qPrintable(text->caption()));
    }
    QVERIFY2(fill.Label10->bounds().right() <= fill.client()->width(),
             qPrintable(fill.Label10->caption()));
    // The big "the Tallowmere" ends the closing sentence, after its last word.
    const toolkit::Label& last = *fill.Label8;
    // The rectangles of the drawn text are used and not the label's box, whose empty part may
    // overlap the sentence without hiding a letter.
    for (const QRectF& drawn : last.textRects(0, static_cast<int>(last.caption().size()))) {
        const QString covered = lettersUnder(*fill.Label7, drawn);
        QVERIFY2(covered.isEmpty(), qPrintable(covered));
    }

    // The feedback screen's foot reads as one line, "You have had 2 goes.", in one size.
    click(fill.cmdCheck);
    // The second check makes it two goes, so the foot is measured with the number and wording of
    // that sentence.
    click(fill.cmdCheck);
    const FrmWrongBlank& feedback = *loadedScreen<FrmWrongBlank>();
    for (const toolkit::Label* foot : {feedback.lblYouHad, feedback.lblTries, feedback.lblGoes}) {
        QVERIFY2(foot->font() == toolkit::designFont(foot->design().font),
                 qPrintable(foot->caption()));
    }
}

// A translation that loses a blank's word keeps the whole word fill in English, where every
// blank has its word, rather than lay a blank over some other word and leave its own in sight.
void TestTranslation::halfTranslatedWordFillStaysWhole()
{
    HalfTranslation half;
    QCoreApplication::installTranslator(&half);
    Program program;
    FrmFill& fill = wordFill();
    // Both texts are taken while the half translation is installed and judged after its removal,
    // since a failing check would return before removeTranslator is reached.
    const QString firstParagraph = fill.Label1->caption();
    const QString firstAnswer = WordFillText::answer(1);
    winWordFill(fill);
    QCoreApplication::removeTranslator(&half);
    QVERIFY2(firstParagraph.startsWith(QLatin1String("   All green plants")),
             qPrintable(firstParagraph));
    QCOMPARE(firstAnswer, QStringLiteral("plants"));
}

void TestTranslation::welcomePicturesCoverNoWord_data()
{
    QTest::addColumn<QString>("qm");
    QTest::newRow("English") << QString();
    for (const QString& language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << shippedQm(language);
}

// The pictures of the buttons and the "Check Arrangement" label stand in the gaps of the text,
// and the name prompt ends above the name box.
void TestTranslation::welcomePicturesCoverNoWord()
{
    QFETCH(QString, qm);
    // Whether it loaded is not checked, because the English row has an empty path and loads
    // nothing.
    const InstalledTranslation translation(qm);
    Program program;
    const FrmIntro& intro = *loadedScreen<FrmIntro>();
    // The "Reverse Arrow" picture hides the text only under its button, its top 23 pixels:
    // under the pointer's tail the next line reads on.
    QRectF reverseArrowButton = intro.Image3->bounds();
    reverseArrowButton.setHeight(23);
    const QRectF pictures[] = {reverseArrowButton, intro.Image1->bounds(), intro.Label2->bounds()};
    for (const QRectF& picture : pictures) {
        for (const toolkit::Label* text : intro.Label1) {
            const QString covered = lettersUnder(*text, picture);
            QVERIFY2(covered.isEmpty(),
                     qPrintable(covered + QStringLiteral(" covered, the lines being: ") +
                                linesOf(*text).join(QStringLiteral("|"))));
        }
    }
    // The third of these labels is the name prompt. A longer translation adds lines at its foot,
    // and the name box would hide them.
    const QString underTheBox = lettersUnder(*intro.Label1[2], QRectF(intro.txtName->geometry()));
    QVERIFY2(underTheBox.isEmpty(), qPrintable(underTheBox));
}

void TestTranslation::diagramCaptionsStepAndAgree_data()
{
    addLanguageRows();
}

// A label box steps through every caption of its cycle, which it could not with two alike; and
// the welcome screen's pictures name the diagram's own buttons and captions.
void TestTranslation::diagramCaptionsStepAndAgree()
{
    QFETCH(QString, language);
    const InstalledTranslation translation(shippedQm(language));
    // A set drops repeats, so a cycle of four captions with two alike would leave three and fail.
    for (const QStringList& cycle : {processCycle(), decomposerCycle(), fossilFuelCycle()})
        QCOMPARE(QSet<QString>(cycle.begin(), cycle.end()).size(), cycle.size());
    // The two forms are separate translation contexts, so the same English could be given
    // different words in each. The pupil has to find on the diagram what the welcome screen shows.
    QCOMPARE(FrmIntro::tr("Photosynthesis"), FrmTallowmere::tr("Photosynthesis"));
    QCOMPARE(FrmIntro::tr("Reverse Arrow"), FrmTallowmere::tr("Reverse Arrow"));
    QCOMPARE(FrmIntro::tr("Next"), FrmTallowmere::tr("Next"));
    // The diagram's text is a menu entry with an access key, and its ampersand is taken out before
    // the comparison.
    QCOMPARE(FrmIntro::tr("Check Arrangement"),
             QString(FrmTallowmere::tr("&Check Arrangement")).remove(QLatin1Char('&')));
}

void TestTranslation::printedPageStaysOnOneSheet_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("goes");
    for (const QString& language : shippedLanguages) {
        // The three numbers try the wording for one go, the wording for several, and a number of
        // two digits, which makes the line longer.
        for (int goes : {1, 2, 12})
            QTest::addRow("%s, %d goes", qPrintable(language), goes) << language << goes;
    }
}

// Every line of the page fits across the sheet, so none is broken again, and the whole page
// comes out on one sheet.
void TestTranslation::printedPageStaysOnOneSheet()
{
    QFETCH(QString, language);
    QFETCH(int, goes);
    const InstalledTranslation translation(shippedQm(language));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    RecordingPrintJob recorded;
    printSummary(recorded, QStringLiteral("Ann & Bo"), goes);
    toolkit::PdfPrintJob job(pdf);
    QVERIFY(job.begin());
    printSummary(job, QStringLiteral("Ann & Bo"), goes);
    QVERIFY(job.end());

    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(tool.waitForFinished(60000));
    const QString text = QString::fromUtf8(tool.readAllStandardOutput());
    QCOMPARE(text.count(QLatin1Char('\f')), 1);
    const auto written = [](const QString& line) { return !line.trimmed().isEmpty(); };
    qsizetype printedLines = 0;
    for (const PrintedLine& line : recorded.lines)
        printedLines += written(line.text);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(std::count_if(lines.begin(), lines.end(), written), printedLines);
    QVERIFY(text.trimmed().endsWith(SummaryPage::tr("the Tallowmere.")));
}

void TestTranslation::printedPageCopiesOutLetterForLetter_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// Copied out of the PDF, or searched in it, every line of the page reads as its letters: no
// "fl" or "ff" comes out as one ligature character, so that "Pflanzen" is found.
void TestTranslation::printedPageCopiesOutLetterForLetter()
{
    QFETCH(QString, language);
    const InstalledTranslation translation(shippedQm(language));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    toolkit::PdfPrintJob job(pdf);
    QVERIFY(job.begin());
    printSummary(job, QStringLiteral("Ann"), 3);
    QVERIFY(job.end());

    const QString text = pdfText(pdf, {QStringLiteral("-raw")}).simplified();
    qsizetype at = 0;
    for (const PageLine& line : SummaryPage::lines(SummaryPage::doneBy(QStringLiteral("Ann"), 3))) {
        const QString words = line.text.simplified();
        if (words.isEmpty())
            continue;
        const qsizetype found = text.indexOf(words, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("'%1' in:\n%2").arg(words, text.mid(at))));
        at = found + words.size();
    }
}

void TestTranslation::keyboardRoadInEachLanguage_data()
{
    addLanguageRows();
}

// One pupil's road with the keyboard alone, by the translated access keys: the name, the
// diagram solved, the word fill won with the language's answers, and the page printed.
void TestTranslation::keyboardRoadInEachLanguage()
{
    QFETCH(QString, language);
    const InstalledTranslation translation(shippedQm(language));
    QVERIFY(translation.loaded);
    Program program;
    typeInto(QApplication::focusWidget(), QStringLiteral("Ann"));
    program.dialogs.answer(Answer::Yes);
    pressKey(Qt::Key_Return);

    FrmTallowmere& diagram = *loadedScreen<FrmTallowmere>();
    const int spacesAlongTheTabOrder[] = {2, 0, 4, 3, 1, 0, 1, 1, 1, 3};
    for (int spaces : spacesAlongTheTabOrder) {
        for (int i = 0; i < spaces; ++i)
            pressKey(Qt::Key_Space);
        pressKey(Qt::Key_Tab);
    }
    program.dialogs.answer(Answer::Ok);
    pressAccessKey(diagram.mnuCheck->text());
    QCOMPARE(program.dialogs.messages.last().title, FrmTallowmere::tr("Well Done!"));

    FrmFill& fill = *loadedScreen<FrmFill>();
    for (int k = 1; k <= WordFillText::blankCount; ++k) {
        if (k > 1)
            pressKey(Qt::Key_Tab);
        typeInto(QApplication::focusWidget(), WordFillText::answer(k));
    }
    pressAccessKey(fill.cmdCheck->text());
    auto* smiley = loadedScreen<FrmSmiley>();
    QVERIFY(smiley);
    program.dialogs.type(QStringLiteral("QX7"));
    pressKey(Qt::Key_Space);
    QCOMPARE(program.printed.size(), 1);
    QVERIFY(
        program.printed.first().contains({9, 0, SummaryPage::doneBy(QStringLiteral("Ann"), 1)}));
    QCOMPARE(toolkit::Screens::instance().state<FrmEnd>(), toolkit::ScreenState::Shown);
    QVERIFY(program.dialogs.scriptUsedUp());
}

void TestTranslation::wordListKeyStopsTheListInEachLanguage_data()
{
    QTest::addColumn<QString>("qm");
    QTest::newRow("English") << QString();
    for (const QString& language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << shippedQm(language);
}

// The Alt key that started the word list stops it, as its button's two captions share their
// access key; nothing is typed into the blank that has the keyboard.
void TestTranslation::wordListKeyStopsTheListInEachLanguage()
{
    QFETCH(QString, qm);
    const InstalledTranslation translation(qm);
    Program program;
    FrmFill& fill = wordFill();
    fill.Text1->setFocus();
    const QString showWords = fill.Command3D1->text();
    pressAccessKey(showWords);
    QVERIFY(fill.Timer1->isEnabled());
    QVERIFY(fill.Command3D1->text() != showWords);
    pressAccessKey(showWords);
    QVERIFY(!fill.Timer1->isEnabled());
    QCOMPARE(fill.Command3D1->text(), showWords);
    QCOMPARE(QApplication::focusWidget(), fill.Text1);
    QCOMPARE(fill.Text1->text(), QString());
}

void TestTranslation::feedbackFootCountsInEachLanguage_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<int>("goes");
    QTest::addColumn<QString>("foot"); // the three labels read together
    const QString en;
    const QString de = shippedQm(QStringLiteral("de"));
    const QString fr = shippedQm(QStringLiteral("fr"));
    const QString es = shippedQm(QStringLiteral("es"));
    QTest::newRow("English, 1") << en << 1 << "You have had 1 go.";
    QTest::newRow("English, 2") << en << 2 << "You have had 2 goes.";
    QTest::newRow("English, 21") << en << 21 << "You have had 21 goes.";
    QTest::newRow("German, 1") << de << 1 << "Versucht: 1 Mal.";
    QTest::newRow("German, 5") << de << 5 << "Versucht: 5 Mal.";
    QTest::newRow("French, 1") << fr << 1 << "Tu as essayé 1 fois.";
    QTest::newRow("French, 2") << fr << 2 << "Tu as essayé 2 fois.";
    QTest::newRow("Spanish, 1") << es << 1 << "Lo intentaste 1 vez.";
    QTest::newRow("Spanish, 2") << es << 2 << "Lo intentaste 2 veces.";
    QTest::newRow("Spanish, 5") << es << 5 << "Lo intentaste 5 veces.";
    QTest::newRow("Spanish, 21") << es << 21 << "Lo intentaste 21 veces.";
}

// The feedback screen's foot takes the form its language gives the number of goes, and ends
// on a word: no full stop stands apart after the number.
void TestTranslation::feedbackFootCountsInEachLanguage()
{
    QFETCH(QString, qm);
    QFETCH(int, goes);
    QFETCH(QString, foot);
    const InstalledTranslation translation(qm);
    Program program;
    auto& feedback = useScreen<FrmWrongBlank>();
    feedback.showTypedWords({}, goes);
    const QString number = feedback.lblTries->caption();
    const QString end = feedback.lblGoes->caption();
    QString read = feedback.lblYouHad->caption() + number;
    // The number's box leaves a gap of its own before the end: a space there reads as one.
    read += end.startsWith(QLatin1Char(' ')) ? end : QLatin1Char(' ') + end;
    QCOMPARE(read, foot);
    QVERIFY2(hasLetter(end), qPrintable(end));
}

// Every text that counts has its English forms, for one and for more, in the English plural
// forms, and nothing else is there.
void TestTranslation::englishPluralsHoldEveryTextThatCounts()
{
    const QList<Message> plurals = readMessages(shippedTranslations + "/tallowmere_en.ts");
    QStringList counting;
    for (const Message& m : templateMessages) {
        if (m.counts)
            counting << m.context + QStringLiteral(": ") + m.source;
    }
    QStringList held;
    for (const Message& m : plurals) {
        held << m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(m.state.isEmpty() && m.forms.size() == 2, qPrintable(m.source));
        QVERIFY2(m.forms[0] != m.forms[1], qPrintable(m.source));
    }
    QVERIFY(!counting.isEmpty());
    QCOMPARE(held, counting);
}

void TestTranslation::blankLinesShowWholeInEachLanguage_data()
{
    welcomePicturesCoverNoWord_data();
}

// Where a blank stands under another on the next text line, its box begins below the other's
// line: every line under a blank is drawn whole, with no step where a box would cover it.
void TestTranslation::blankLinesShowWholeInEachLanguage()
{
    QFETCH(QString, qm);
    const InstalledTranslation translation(qm);
    Program program;
    FrmFill& fill = wordFill();
    fill.cmdCheck->setFocus(); // no text cursor in a blank
    const QImage shown = fill.client()->grab().toImage();
    for (const toolkit::Line* line : fill.Line1) {
        const int y = qRound(toolkit::toPixels(line->from().y));
        const int from = qRound(toolkit::toPixels(std::min(line->from().x, line->to().x)));
        const int to = qRound(toolkit::toPixels(std::max(line->from().x, line->to().x)));
        for (int x = from; x <= to; ++x) {
            for (const int row : {y - 1, y})
                QVERIFY2(shown.pixelColor(x, row).lightness() < 96,
                         qPrintable(QStringLiteral("the line at %1 is broken at %2,%3")
                                        .arg(y)
                                        .arg(x)
                                        .arg(row)));
        }
    }
}

// A button as it paints itself, at a device-pixel ratio.
QImage paintedButton(toolkit::Command3D* button, int ratio)
{
    QImage image(button->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    button->render(&image);
    return image;
}

// The device pixels of the focus ring that lie on the caption's letters, one line each.
QStringList ringOnLetters(toolkit::Command3D* button, int ratio)
{
    QWidget* elsewhere = button->nextInFocusChain();
    button->window()->activateWindow();
    button->setFocus();
    // A button of a window behind a box or another screen cannot have the focus.
    if (!button->hasFocus())
        return {};
    const QImage focused = paintedButton(button, ratio);
    elsewhere->setFocus();
    const QImage unfocused = paintedButton(button, ratio);
    const QRect area = QTransform::fromScale(ratio, ratio).mapRect(button->captionArea()).toRect();
    const QColor face = unfocused.pixelColor(area.topLeft());
    QStringList crossed;
    int ring = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            ++ring;
            if (unfocused.pixelColor(x, y) != face)
                crossed << QStringLiteral("'%1' at %2x: %3,%4")
                               .arg(button->text())
                               .arg(ratio)
                               .arg(x)
                               .arg(y);
        }
    }
    if (ring == 0 && button->height() >= 16)
        crossed << QStringLiteral("'%1' at %2x: no ring").arg(button->text()).arg(ratio);
    return crossed.mid(0, 3);
}

void TestTranslation::focusRingCrossesNoLetter_data()
{
    addTranslatedScreenRows();
}

// The dotted ring round a focused button's caption runs clear of its letters at 1x, 2x and 3x,
// however long the translation makes the caption.
void TestTranslation::focusRingCrossesNoLetter()
{
    QFETCH(QString, qm);
    QFETCH(Screen, screen);
    const InstalledTranslation translation(qm);
    Program program;
    bringUp(program, screen);
    QStringList crossed;
    for (QWidget* window : shownWindows()) {
        for (auto* button : window->findChildren<toolkit::Command3D*>()) {
            if (!button->isVisible() || button->height() < 16)
                continue;
            for (const int ratio : {1, 2, 3})
                crossed += ringOnLetters(button, ratio);
        }
    }
    QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(QLatin1Char('\n'))));
}

const QString translatedPackaging = QStringLiteral(TALLOWMERE_TRANSLATED_PACKAGING);

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestTranslation::menuEntryIsTranslated_data()
{
    addLanguageRows();
}

// The built menu entry names and describes the program in every shipped language.
void TestTranslation::menuEntryIsTranslated()
{
    QFETCH(QString, language);
    const QString entry = readText(translatedPackaging + "/org.zelbrook.tallowmere.desktop");
    QVERIFY(!entry.isEmpty());
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
        const QRegularExpression english(QStringLiteral("^%1=(.+)$").arg(QLatin1String(key)),
                                         QRegularExpression::MultilineOption);
        const QRegularExpression translated(
            QStringLiteral("^%1\\[%2\\]=(.+)$").arg(QLatin1String(key), language),
            QRegularExpression::MultilineOption);
        const QString own = english.match(entry).captured(1);
        const QString theirs = translated.match(entry).captured(1);
        QVERIFY2(!theirs.isEmpty() && theirs != own, key);
    }
}

void TestTranslation::metadataIsTranslated_data()
{
    addLanguageRows();
}

// Every text of the built AppStream metadata that a software centre shows has its translation
// in every shipped language.
void TestTranslation::metadataIsTranslated()
{
    QFETCH(QString, language);
    const QString metainfo =
        readText(translatedPackaging + "/org.zelbrook.tallowmere.metainfo.xml");
    QXmlStreamReader xml(metainfo);
    const QStringList shown{"summary", "p", "li", "caption", "keyword"};
    QMap<QString, int> english;
    QMap<QString, int> translated;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement ||
            !shown.contains(xml.name().toString()))
            continue;
        const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
        if (lang.isEmpty())
            ++english[xml.name().toString()];
        else if (lang == language)
            ++translated[xml.name().toString()];
    }
    QVERIFY(!xml.hasError());
    QVERIFY(english.value(QStringLiteral("summary")) == 1);
    QCOMPARE(translated, english);
}

// Makes the main function, with the application object that widgets need. The test class is
// defined in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
