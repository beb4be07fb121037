#include "diagram/tallowmere.h"
#include "flow/steps.h"
#include "reward/frmsmile.h"
#include "reward/printed_summary.h"
#include "shell/frmabout.h"
#include "shell/frmend.h"
#include "shell/frmintro.h"
#include "shell/mditallowmere.h"
#include "shell/screen_flow.h"
#include "shell/startup.h"
#include "support/program.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"
#include "wordfill/frmfill.h"
#include "wordfill/frmwrbla.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <cmath>

using namespace tallowmere;
using toolkit::Answer;

namespace {

const QString pseudoQm = QStringLiteral(TALLOWMERE_PSEUDO_QM);
const QString templateTs = QStringLiteral(TALLOWMERE_TRANSLATIONS_BUILD "/tallowmere.ts");
const QString pseudoTs = QStringLiteral(TALLOWMERE_TRANSLATIONS_BUILD "/tallowmere_en_XA.ts");

struct Message {
    QString context;
    QString source;
    QString translation;
};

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
            messages.append({context, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

// The pseudo-translation installed for as long as it lives.
class PseudoTranslation {
public:
    PseudoTranslation()
    {
        loaded = translator.load(pseudoQm);
        QCoreApplication::installTranslator(&translator);
    }
    ~PseudoTranslation() { QCoreApplication::removeTranslator(&translator); }
    bool loaded = false;

private:
    QTranslator translator;
};

enum class Screen { Welcome, Diagram, WordFill, WordList, Feedback, Congratulations, End, Exit };

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    Program::settle();
}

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
    switch (screen) {
    case Screen::Welcome:
        break;
    case Screen::Diagram:
        enterName(program, QStringLiteral("Ann"), Answer::Yes);
        break;
    case Screen::WordFill:
        wordFill();
        break;
    case Screen::WordList: {
        FrmFill& fill = wordFill();
        click(fill.Command3D1);
        for (int tick = 0; tick < 3; ++tick)
            emit fill.Timer1->timer();
        break;
    }
    case Screen::Feedback:
        click(wordFill().cmdCheck);
        break;
    case Screen::Congratulations: {
        FrmFill& fill = wordFill();
        emit fill.Image1->doubleClicked();
        click(fill.cmdCheck);
        break;
    }
    case Screen::End:
        unloadScreen<FrmIntro>();
        showScreen<FrmEnd>();
        break;
    case Screen::Exit:
        showScreen<FrmAbout>();
        break;
    }
    Program::settle();
}

void addScreenRows()
{
    QTest::addColumn<Screen>("screen");
    QTest::newRow("welcome") << Screen::Welcome;
    QTest::newRow("diagram") << Screen::Diagram;
    QTest::newRow("word fill") << Screen::WordFill;
    QTest::newRow("word list running") << Screen::WordList;
    QTest::newRow("feedback") << Screen::Feedback;
    QTest::newRow("congratulations") << Screen::Congratulations;
    QTest::newRow("end") << Screen::End;
    QTest::newRow("exit") << Screen::Exit;
}

// The main window and every screen shown in or over it.
QList<QWidget*> shownWindows()
{
    QList<QWidget*> windows{&mainWindow()};
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* form = qobject_cast<toolkit::Form*>(widget); form && form->isShown())
            windows.append(form);
    }
    return windows;
}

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
    QStringList texts{window->windowTitle()};
    for (auto* surface : window->findChildren<toolkit::Surface*>()) {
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
    if (auto* form = qobject_cast<toolkit::Form*>(window))
        addMenuTexts(form->documentMenu(), texts);
    return texts;
}

QStringList screenTexts(Screen screen)
{
    Program program;
    bringUp(program, screen);
    QStringList texts;
    for (QWidget* window : shownWindows())
        texts += textsOf(window);
    return texts;
}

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
    FrmTallowmere& diagram = requireScreen<FrmTallowmere>();
    program.dialogs.answer(Answer::Ok);
    clickMenu(diagram.menuBar(), diagram.mnuCheck->text());
    solveDiagram(diagram);
    program.dialogs.answer(Answer::Ok);
    clickMenu(diagram.menuBar(), diagram.mnuCheck->text());
    Program::settle();
    FrmFill& fill = requireScreen<FrmFill>();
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
    RecordingPrintJob job;
    printSummary(job, QStringLiteral("Ann"), 2);
    QStringList texts;
    for (const PrintedLine& line : job.lines)
        texts << line.text;
    return texts;
}

bool hasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

qreal captionWidth(const QFont& font, const QString& caption)
{
    return QFontMetricsF(font).size(Qt::TextShowMnemonic, caption).width();
}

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
            if (!label || label->design().autoSize)
                continue;
            const qreal ascent = QFontMetricsF(label->font()).ascent();
            for (const QRectF& line : label->textRects(0, int(label->caption().size()))) {
                if (line.top() + ascent > label->bounds().bottom()) {
                    misfits << window->windowTitle() + QStringLiteral(": label '%1'")
                                                           .arg(label->caption().simplified());
                    break;
                }
            }
        }
    }
    return misfits;
}

// What a check finds amiss on one screen's shown windows, with the pseudo-translation loaded.
QStringList translatedMisfits(Screen screen, QStringList (*check)(QWidget*))
{
    const PseudoTranslation translation;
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
    QString covered;
    const QString caption = label.caption();
    for (int i = 0; i < caption.size(); ++i) {
        for (const QRectF& r : label.textRects(i, 1)) {
            const bool across = box.left() <= r.left() && r.right() <= box.right();
            if (across && box.top() <= r.center().y() && r.center().y() <= box.bottom())
                covered += caption[i];
        }
    }
    return covered;
}

} // namespace

Q_DECLARE_METATYPE(Screen)

// The program in another language: its texts all reach the translation, a translation for the
// system's language is found and loaded, and texts 30 % longer than the English still fit.
class TestTranslation : public QObject {
    Q_OBJECT
private slots:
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

private:
    QList<Message> templateMessages;
    QList<Message> pseudoMessages;
};

void TestTranslation::initTestCase()
{
    templateMessages = readMessages(templateTs);
    pseudoMessages = readMessages(pseudoTs);
    QVERIFY2(!templateMessages.isEmpty(), qPrintable(templateTs));
    QVERIFY(PseudoTranslation().loaded);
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
        const QString& translation = pseudoMessages[i].translation;
        QCOMPARE(pseudoMessages[i].source, source);
        QVERIFY2(drawn(translation) >= std::ceil(1.3 * drawn(source)),
                 qPrintable(source + " -> " + translation));
        QCOMPARE(all(placeholder, translation), all(placeholder, source));
        QCOMPARE(all(accessKey, translation), all(accessKey, source));
        QCOMPARE(translation.size() - translation.trimmed().size(),
                 source.size() - source.trimmed().size());
    }
}

void TestTranslation::everyScreenTextIsTranslated_data()
{
    addScreenRows();
}

void TestTranslation::everyScreenTextIsTranslated()
{
    QFETCH(Screen, screen);
    const QStringList english = screenTexts(screen);
    const PseudoTranslation translation;
    const QStringList translated = screenTexts(screen);
    QCOMPARE(translated.size(), english.size());
    for (int i = 0; i < english.size(); ++i) {
        if (hasLetter(english[i]))
            QVERIFY2(translated[i] != english[i], qPrintable(english[i]));
    }
}

void TestTranslation::messageBoxesAndThePageAreTranslated()
{
    const QStringList english = messageBoxTexts() + printedTexts();
    const PseudoTranslation translation;
    const QStringList translated = messageBoxTexts() + printedTexts();
    QCOMPARE(translated.size(), english.size());
    QVERIFY(english.size() > 30);
    for (int i = 0; i < english.size(); ++i) {
        if (hasLetter(english[i]))
            QVERIFY2(translated[i] != english[i], qPrintable(english[i]));
    }
}

void TestTranslation::captionsFitTheirControls_data()
{
    addScreenRows();
}

void TestTranslation::captionsFitTheirControls()
{
    QFETCH(Screen, screen);
    const QStringList misfits = translatedMisfits(screen, captionsThatDoNotFit);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void TestTranslation::labelsHoldTheirWholeText_data()
{
    addScreenRows();
}

void TestTranslation::labelsHoldTheirWholeText()
{
    QFETCH(Screen, screen);
    const QStringList misfits = translatedMisfits(screen, labelsThatDoNotFit);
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
    const PseudoTranslation translation;
    Program program;
    FrmFill& fill = wordFill();
    const QList<toolkit::Label*> paragraphs{
        fill.Label1, fill.Label1, fill.Label1, fill.Label1, fill.Label2, fill.Label2, fill.Label3,
        fill.Label3, fill.Label4, fill.Label4, fill.Label5, fill.Label5, fill.Label7};
    const char* const answers[] = {"plants", "photosynthesis", "water",   "glucose",  "animals",
                                   "plants", "carbon",         "dioxide", "bacteria", "respire",
                                   "burn",   "combustion",     "carbon"};
    for (int i = 0; i < 13; ++i) {
        const QString word = FrmFill::tr(answers[i]);
        QVERIFY2(word != QLatin1String(answers[i]), answers[i]);
        toolkit::TextBox* blank = fill.blanks()[i];
        QCOMPARE(textUnder(*paragraphs[i], QRectF(blank->geometry())), word);
        blank->setFocus();
        typeInto(blank, word);
        QCOMPARE(blank->text(), word);
    }
    click(fill.cmdCheck);
    QCOMPARE(toolkit::Screens::instance().state<FrmSmiley>(), toolkit::ScreenState::Shown);
}

void TestTranslation::translationForTheLocaleIsLoaded_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("yesButton");
    QTest::newRow("the language's") << "tallowmere_de.qm"
                                    << "de_DE" << true << "&Ja";
    QTest::newRow("the language and region's") << "tallowmere_de_AT.qm"
                                               << "de_AT" << true << "&Ja";
    QTest::newRow("another language's") << "tallowmere_de.qm"
                                        << "fr_FR" << false << "&Yes";
    QTest::newRow("none at all") << QString() << "de_DE" << false << "&Yes";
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
    if (!installed.isEmpty())
        QVERIFY(QFile::copy(pseudoQm, data.filePath("tallowmere/translations/" + installed)));
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

    installTranslations(QLocale(locale));
    const QString welcome = QCoreApplication::translate("QObject", "Welcome!");
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No);
    const QString yes = box.button(QMessageBox::Yes)->text();
    // The C locale has no translation: this takes away whatever was loaded.
    installTranslations(QLocale::c());
    qunsetenv("XDG_DATA_HOME");

    QCOMPARE(welcome != QLatin1String("Welcome!"), translated);
    QCOMPARE(yes, yesButton);
    QCOMPARE(QCoreApplication::translate("QObject", "Welcome!"), QStringLiteral("Welcome!"));
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
