#include "toolkit/controls.h"
#include "toolkit/large_text.h"
#include "toolkit/surface.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTextLayout>
#include <QTransform>
#include <cmath>
#include <functional>
#include <thread>

using namespace toolkit;

namespace {

// Draws something with text, through LargeText or, for comparison, through Qt alone.
using Drawing = std::function<void(QPainter&, bool throughLargeText)>;

QImage render(const Drawing& drawing, QSize logical, qreal ratio, bool throughLargeText,
              QColor ground = QColor(Qt::white))
{
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    QPainter painter(&image);
    drawing(painter, throughLargeText);
    painter.end();
    return image;
}

QFont serif(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

Drawing text(const QFont& font, const QRectF& rect, int flags, const QString& caption,
             QColor pen = Qt::black)
{
    return [=](QPainter& p, bool throughLargeText) {
        p.setFont(font);
        p.setPen(pen);
        if (throughLargeText)
            LargeText::drawText(p, rect, flags, caption);
        else
            p.drawText(rect, flags, caption);
    };
}

Drawing paragraph(const QFont& font, qreal width, const QString& words)
{
    return [=](QPainter& p, bool throughLargeText) {
        QTextLayout layout(words, font);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition({0, y});
            y += line.height();
        }
        layout.endLayout();
        p.setPen(Qt::black);
        if (throughLargeText)
            LargeText::drawLayout(p, layout, {4, 2});
        else
            layout.draw(&p, {4, 2});
    };
}

// How much a pixel is covered, 0 to 1: its darkness on a white ground, its alpha on a clear one.
double cover(QRgb pixel, bool clearGround)
{
    return clearGround ? qAlpha(pixel) / 255.0 : 1.0 - qGray(pixel) / 255.0;
}

struct CoverComparison {
    double coverRatio;   // the whole cover of the letters over Qt's
    double centreShift;  // how far apart the two covers' centres are, in device pixels
    double worstLogical; // the largest difference over one logical pixel, 0 to 1
};

CoverComparison compareCover(const QImage& own, const QImage& qts, qreal ratio,
                             bool clearGround = false)
{
    double ownCover = 0, qtsCover = 0;
    QPointF ownCentre, qtsCentre;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            const double a = cover(own.pixel(x, y), clearGround);
            const double b = cover(qts.pixel(x, y), clearGround);
            ownCover += a;
            qtsCover += b;
            ownCentre += QPointF(x, y) * a;
            qtsCentre += QPointF(x, y) * b;
        }
    }
    const int step = qRound(ratio);
    double worst = 0;
    for (int y = 0; y + step <= own.height(); y += step) {
        for (int x = 0; x + step <= own.width(); x += step) {
            double a = 0, b = 0;
            for (int dy = 0; dy < step; ++dy) {
                for (int dx = 0; dx < step; ++dx) {
                    a += cover(own.pixel(x + dx, y + dy), clearGround);
                    b += cover(qts.pixel(x + dx, y + dy), clearGround);
                }
            }
            worst = std::max(worst, std::abs(a - b) / (step * step));
        }
    }
    const QPointF shift = ownCentre / std::max(ownCover, 1.0) - qtsCentre / std::max(qtsCover, 1.0);
    return {ownCover / std::max(qtsCover, 1.0), std::hypot(shift.x(), shift.y()), worst};
}

// The same letters in the same places: FreeType's images and Qt's filled outlines differ only
// by hinting and by where an edge's partly covered pixels fall.
void verifyLooksTheSame(const QImage& own, const QImage& qts, qreal ratio, bool clearGround = false)
{
    QVERIFY2(own != qts, "the letters were Qt's own");
    const CoverComparison c = compareCover(own, qts, ratio, clearGround);
    const QByteArray figures = QByteArrayLiteral("cover ratio ") +
                               QByteArray::number(c.coverRatio) + ", centres apart " +
                               QByteArray::number(c.centreShift) + " px, worst logical pixel " +
                               QByteArray::number(c.worstLogical);
    QVERIFY2(std::abs(c.coverRatio - 1) < 0.03, figures.constData());
    QVERIFY2(c.centreShift < 1.0, figures.constData());
    QVERIFY2(c.worstLogical < 0.45, figures.constData());
}

const QString aim = QStringLiteral(
    "  The aim is to re-order a muddled carbon-cycle diagram.  You may change the direction of "
    "some arrows, or change labels by clicking the smaller \"Next\" button like this:");

const QString mixedDirections =
    QStringLiteral("Ana \u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645");

// The pixels drawn outside a region of device pixels, on a white ground.
int coveredOutside(const QImage& image, const QRegion& inside)
{
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += !inside.contains(QPoint(x, y)) && image.pixel(x, y) != qRgb(255, 255, 255);
    return covered;
}

int coveredOutside(const QImage& image, const QRectF& logicalRect)
{
    return coveredOutside(image, QRegion(QRectF(logicalRect.topLeft() * image.devicePixelRatio(),
                                                logicalRect.size() * image.devicePixelRatio())
                                             .toAlignedRect()));
}

} // namespace

class TestLargeText : public QObject {
    Q_OBJECT
private slots:
    void largeLettersLookAsQtsOutlines_data();
    void largeLettersLookAsQtsOutlines();
    void textQtKeepsAsImagesIsQts_data();
    void textQtKeepsAsImagesIsQts();
    void colouredLettersAreQts();
    void lettersTakeThePensColour_data();
    void lettersTakeThePensColour();
    void textOverflowingItsBoxIsClippedAsQtClipsIt();
    void lettersUnderAClipOfManyRectanglesAreQtsUnderIt_data();
    void lettersUnderAClipOfManyRectanglesAreQtsUnderIt();
    void anotherThreadDrawsTheSameLetters();
    void aFloodOfLettersKeepsTheKeptBounded();
    void aTextBoxDrawsWhatWasTypedAsItsLineEditWould_data();
    void aTextBoxDrawsWhatWasTypedAsItsLineEditWould();
};

void TestLargeText::largeLettersLookAsQtsOutlines_data()
{
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("paragraph 22 px at 3x")
        << paragraph(serif(22), 520, aim) << QSize(540, 120) << 3.0;
    QTest::newRow("title 52 px at 2x")
        << text(serif(52, true), {10, 0, 500, 110}, Qt::AlignCenter | Qt::TextWordWrap,
                QStringLiteral("The Tallowmere"))
        << QSize(520, 110) << 2.0;
    QTest::newRow("title wrapped 52 px at 3x")
        << text(serif(52, true), {10, 0, 300, 140}, Qt::AlignCenter | Qt::TextWordWrap,
                QStringLiteral("The Tallowmere"))
        << QSize(320, 140) << 3.0;
    QTest::newRow("mnemonic underlined 32 px at 3x")
        << text(serif(32, true), {0, 0, 200, 50}, Qt::AlignCenter | Qt::TextShowMnemonic,
                QStringLiteral("&Check"))
        << QSize(200, 50) << 3.0;
    QTest::newRow("both directions 24 px at 3x")
        << text(serif(24), {0, 0, 400, 40}, Qt::AlignCenter, mixedDirections) << QSize(400, 40)
        << 3.0;
    QTest::newRow("an emoji in a name 32 px at 3x")
        << text(serif(32, true), {0, 0, 300, 50}, Qt::AlignCenter,
                QStringLiteral("Ana \U0001F600 Ng"))
        << QSize(300, 50) << 3.0;
    QTest::newRow("right aligned 26 px at 2.5x")
        << text(serif(26), {0, 0, 300, 40}, Qt::AlignRight | Qt::AlignVCenter,
                QStringLiteral("Well Done!"))
        << QSize(300, 40) << 2.5;
}

void TestLargeText::largeLettersLookAsQtsOutlines()
{
    QFETCH(Drawing, drawing);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    verifyLooksTheSame(render(drawing, size, ratio, true), render(drawing, size, ratio, false),
                       ratio);
}

void TestLargeText::textQtKeepsAsImagesIsQts_data()
{
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("paragraph 22 px at 1x")
        << paragraph(serif(22), 520, aim) << QSize(540, 120) << 1.0;
    QTest::newRow("paragraph 18 px at 3x, 54 device px")
        << paragraph(serif(18), 520, aim) << QSize(540, 120) << 3.0;
    QTest::newRow("caption 32 px at 2x, 64 device px")
        << text(serif(32, true), {0, 0, 300, 50}, Qt::AlignCenter, QStringLiteral("Tallowmere"))
        << QSize(300, 50) << 2.0;
}

void TestLargeText::textQtKeepsAsImagesIsQts()
{
    QFETCH(Drawing, drawing);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QCOMPARE(render(drawing, size, ratio, true), render(drawing, size, ratio, false));
}

void TestLargeText::colouredLettersAreQts()
{
    // A pupil's name may hold an emoji; in a font of coloured letters FreeType has no coverage
    // to give, and the letters are Qt's own.
    QFont emoji(QStringLiteral("Noto Color Emoji"));
    if (QFontInfo(emoji).family() != emoji.family())
        QSKIP("no font of coloured letters here (fonts-noto-color-emoji)");
    emoji.setPixelSize(32);
    const Drawing face =
        text(emoji, {0, 0, 200, 50}, Qt::AlignCenter, QStringLiteral("\U0001F600\U0001F333"));
    const QImage own = render(face, {200, 50}, 3, true);
    QCOMPARE(own, render(face, {200, 50}, 3, false));
    bool coloured = false;
    for (int y = 0; y < own.height() && !coloured; ++y)
        for (int x = 0; x < own.width() && !coloured; ++x)
            coloured = QColor(own.pixel(x, y)).saturation() > 100;
    QVERIFY2(coloured, "the emoji were not drawn in colour");
}

void TestLargeText::lettersTakeThePensColour_data()
{
    QTest::addColumn<QColor>("pen");
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("dark red") << QColor(200, 0, 0);
    QTest::newRow("half-clear blue") << QColor(0, 0, 255, 128);
}

void TestLargeText::lettersTakeThePensColour()
{
    // Drawn on a clear ground, as a kept layer is: the cover is the alpha, and every covered
    // pixel is the pen's colour at that alpha (the image holds it premultiplied).
    QFETCH(QColor, pen);
    const Drawing word =
        text(serif(40, true), {0, 0, 300, 60}, Qt::AlignCenter, QStringLiteral("Carbon"), pen);
    const QImage own = render(word, {300, 60}, 3, true, Qt::transparent);
    const QImage qts = render(word, {300, 60}, 3, false, Qt::transparent);
    verifyLooksTheSame(own, qts, 3, true);
    const auto at = [](int channel, QRgb pixel) { return qRound(channel * qAlpha(pixel) / 255.0); };
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            const QRgb pixel = own.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            const QColor opaque(pen.red(), pen.green(), pen.blue());
            QVERIFY2(std::abs(qRed(pixel) - at(opaque.red(), pixel)) <= 1 &&
                         std::abs(qGreen(pixel) - at(opaque.green(), pixel)) <= 1 &&
                         std::abs(qBlue(pixel) - at(opaque.blue(), pixel)) <= 1 &&
                         qAlpha(pixel) <= pen.alpha(),
                     qPrintable(QColor::fromRgba(pixel).name(QColor::HexArgb)));
        }
    }
}

void TestLargeText::textOverflowingItsBoxIsClippedAsQtClipsIt()
{
    const QRectF box(20, 5, 120, 25);
    const Drawing tooLong =
        text(serif(32), box, Qt::AlignLeft, QStringLiteral("Photosynthesis and respiration"));
    const QImage own = render(tooLong, {200, 40}, 3, true);
    QCOMPARE(coveredOutside(own, box), 0);
    verifyLooksTheSame(own, render(tooLong, {200, 40}, 3, false), 3);
}

void TestLargeText::lettersUnderAClipOfManyRectanglesAreQtsUnderIt_data()
{
    // A screen's paint comes under the region Qt repaints: the screen less its window controls,
    // or the strips a moved window uncovered. Letters fall across the rectangles' edges.
    const QRegion screen(0, 0, 520, 80);
    QTest::addColumn<QRegion>("clip");
    QTest::addColumn<QPointF>("moved");
    QTest::newRow("less a text box and a button")
        << screen.subtracted(QRect(60, 10, 120, 30)).subtracted(QRect(300, 30, 90, 40))
        << QPointF();
    QTest::newRow("strips across the letters")
        << QRegion(0, 0, 520, 22) + QRegion(0, 30, 520, 6) + QRegion(0, 44, 520, 36) << QPointF();
    QTest::newRow("columns, the painter moved by part of a pixel")
        << QRegion(0, 0, 101, 80) + QRegion(140, 0, 7, 80) + QRegion(200, 0, 320, 80)
        << QPointF(3.3, 1.7);
}

void TestLargeText::lettersUnderAClipOfManyRectanglesAreQtsUnderIt()
{
    QFETCH(QRegion, clip);
    QFETCH(QPointF, moved);
    const Drawing title =
        text(serif(40, true), {0, 0, 520, 80}, Qt::AlignCenter, QStringLiteral("The Tallowmere"));
    const Drawing underClip = [&](QPainter& p, bool throughLargeText) {
        p.setClipRegion(clip);
        p.translate(moved);
        title(p, throughLargeText);
    };
    const QImage own = render(underClip, {520, 80}, 3, true);
    QCOMPARE(coveredOutside(own, QTransform::fromScale(3, 3).map(clip)), 0);
    verifyLooksTheSame(own, render(underClip, {520, 80}, 3, false), 3);
}

void TestLargeText::anotherThreadDrawsTheSameLetters()
{
    // A panel's face drawn ahead on a helper thread is the face the panel paints itself.
    const Drawing title =
        text(serif(52, true), {0, 0, 400, 80}, Qt::AlignCenter, QStringLiteral("The Tallowmere"));
    QImage onHelper;
    std::thread helper([&] { onHelper = render(title, {400, 80}, 3, true); });
    helper.join();
    QCOMPARE(onHelper, render(title, {400, 80}, 3, true));
    QVERIFY(onHelper != render(title, {400, 80}, 3, false));
}

void TestLargeText::aFloodOfLettersKeepsTheKeptBounded()
{
    // A pupil's paste of every letter there is, drawn large: what is kept stays within its
    // bound, and the text is still drawn right after the kept letters have been let go.
    LargeText::forget();
    QString everyLetter;
    for (char16_t c = 0x21; c < 0x250; ++c)
        if (QChar(c).isPrint())
            everyLetter += QChar(c);
    for (char16_t c = 0x400; c < 0x500; ++c)
        everyLetter += QChar(c);
    const Drawing flood = text(serif(60), {0, 0, 900, 900}, Qt::TextWordWrap, everyLetter);
    const QImage own = render(flood, {900, 900}, 3, true);
    const qsizetype oneLargeLetter = qsizetype{180} * 180 * 4;
    QVERIFY2(LargeText::keptBytes() <= LargeText::mostKeptBytes + oneLargeLetter,
             qPrintable(QString::number(LargeText::keptBytes())));
    verifyLooksTheSame(own, render(flood, {900, 900}, 3, false), 3);
}

namespace {

// What a box shows: its text, and the part of it selected (start, length; none when -1).
struct Typed {
    QString text;
    int selectionStart = -1;
    int selectionLength = 0;
};

// A line edit set up as the text box is, so that only the letters' drawing can differ.
void setUpAs(QLineEdit& edit, const TextBox& box)
{
    edit.setFont(box.font());
    edit.setFrame(box.hasFrame());
    edit.setPalette(box.palette());
    edit.setTextMargins(box.textMargins());
    edit.setGeometry(box.geometry());
}

void type(QLineEdit& edit, const Typed& typed)
{
    edit.setText(typed.text);
    if (typed.selectionStart >= 0)
        edit.setSelection(typed.selectionStart, typed.selectionLength);
}

QImage rendered(QWidget& widget, qreal ratio)
{
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Typed)

void TestLargeText::aTextBoxDrawsWhatWasTypedAsItsLineEditWould_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<bool>("border");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("qtsOwn"); // byte for byte what Qt draws
    const QString name = QStringLiteral("Ana Zoe quick brown");
    QTest::newRow("a name, 3x") << Typed{name} << true << 3.0 << false;
    QTest::newRow("a name, half selected, 3x") << Typed{name, 8, 11} << true << 3.0 << false;
    QTest::newRow("mixed directions, 3x") << Typed{mixedDirections} << true << 3.0 << false;
    QTest::newRow("no border, 3x") << Typed{name} << false << 3.0 << false;
    QTest::newRow("64 device pixels, 2x") << Typed{name} << true << 2.0 << true;
    QTest::newRow("a name, 1x") << Typed{name} << true << 1.0 << true;
    // Laid out again at every paint, a flood would cost more than Qt's few letters in view.
    QTest::newRow("a pasted flood, 3x")
        << Typed{QString(20000, QLatin1Char('w')) + QStringLiteral(" end")} << true << 3.0 << true;
}

// The name box's letters are 96 device pixels at 3x: a text box draws them from kept letters,
// with the line edit's own frame, selection and placing; where Qt keeps the letters itself, and
// for a flood of pasted text, it draws exactly what the line edit draws.
void TestLargeText::aTextBoxDrawsWhatWasTypedAsItsLineEditWould()
{
    QFETCH(Typed, typed);
    QFETCH(bool, border);
    QFETCH(qreal, ratio);
    QFETCH(bool, qtsOwn);
    Surface surface;
    surface.resize(420, 80);
    auto* box = new TextBox(
        &surface, {.rect = {150, 150, 5670, 765}, .font = times(24, true), .border = border});
    QLineEdit edit;
    setUpAs(edit, *box);
    type(edit, typed);
    type(*box, typed);

    const QImage own = rendered(*box, ratio);
    const QImage qts = rendered(edit, ratio);
    if (qtsOwn)
        QCOMPARE(own, qts);
    else
        verifyLooksTheSame(own, qts, ratio);
}

QTEST_MAIN(TestLargeText)
#include "tst_large_text.moc"
