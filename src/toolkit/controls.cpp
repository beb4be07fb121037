#include "controls.h"

#include "colour.h"
#include "large_text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleOptionFocusRect>
#include <QTextBoundaryFinder>
#include <optional>

namespace toolkit {

namespace {

// A raised (or, pressed, sunken) bevel of the given width inside a rectangle.
void drawBevel(QPainter& painter, const QRectF& r, int width, bool sunken)
{
    const QColor light = sunken ? SystemColour::buttonShadow : SystemColour::buttonHighlight;
    const QColor dark = sunken ? SystemColour::buttonHighlight : SystemColour::buttonShadow;
    for (int i = 0; i < width; ++i) {
        const QRectF b = r.adjusted(i, i, -i, -i);
        painter.fillRect(QRectF(b.left(), b.top(), b.width(), 1), light);
        painter.fillRect(QRectF(b.left(), b.top(), 1, b.height()), light);
        painter.fillRect(QRectF(b.left(), b.bottom() - 1, b.width(), 1), dark);
        painter.fillRect(QRectF(b.right() - 1, b.top(), 1, b.height()), dark);
    }
}

bool roomyFace(const QRectF& rect)
{
    return rect.height() >= 16;
}

// How a face keeps its caption clear of the focus ring: not at all (a picture of a button,
// which never has the focus), or with the ring's room kept whether the ring is drawn or not, so
// that the caption keeps its size and place as the focus comes and goes.
enum class FocusRing { None, Room, Drawn };

// The dotted ring is a pixel wide and stands a pixel clear of the caption's letters.
constexpr int focusRingMargin = 2;

QString withoutAccessKey(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

// Where a caption drawn from the top left of its line's box puts its ink: its letters, which
// can reach past their advances (a wide "f"), and the line under its access key.
QRectF captionBox(const QFont& font, const QString& caption)
{
    const QFontMetricsF metrics(font);
    const QString letters = withoutAccessKey(caption);
    QRectF ink = metrics.tightBoundingRect(letters).translated(0, metrics.ascent());
    if (letters != caption)
        ink.setBottom(std::max(ink.bottom(),
                               metrics.ascent() + metrics.underlinePos() + metrics.lineWidth()));
    return ink;
}

// The whole-pixel offset along one axis that centres a caption's box in the area with the
// ring's room on either side; none where the room is not there.
std::optional<int> ringedOffset(qreal areaStart, qreal areaLength, qreal boxStart, qreal boxEnd)
{
    const int lowest = static_cast<int>(std::ceil(areaStart)) + focusRingMargin -
                       static_cast<int>(std::floor(boxStart));
    const int highest = static_cast<int>(std::floor(areaStart + areaLength)) - focusRingMargin -
                        static_cast<int>(std::ceil(boxEnd));
    if (lowest > highest)
        return std::nullopt;
    const qreal centred = areaStart + (areaLength - (boxEnd - boxStart)) / 2 - boxStart;
    return std::clamp(qRound(centred), lowest, highest);
}

// Where a caption is drawn so that the ring round it stays inside the area; none where it
// would not.
std::optional<QPoint> ringedOrigin(const QRectF& area, const QRectF& box)
{
    const std::optional<int> x = ringedOffset(area.left(), area.width(), box.left(), box.right());
    const std::optional<int> y = ringedOffset(area.top(), area.height(), box.top(), box.bottom());
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

// The ring round a caption's box drawn from origin, on whole pixels.
QRectF focusRingAround(const QRectF& box, const QPoint& origin)
{
    const QRectF drawn = box.translated(origin);
    const QRectF outer(QPointF(std::floor(drawn.left()) - focusRingMargin,
                               std::floor(drawn.top()) - focusRingMargin),
                       QPointF(std::ceil(drawn.right()) + focusRingMargin,
                               std::ceil(drawn.bottom()) + focusRingMargin));
    return outer.adjusted(0.5, 0.5, -0.5, -0.5);
}

QRectF faceCaptionArea(const QRectF& rect)
{
    const int inset = roomyFace(rect) ? 3 : 2;
    return rect.adjusted(inset, inset, -inset, -inset);
}

qreal captionWidth(const QFont& font, const QString& caption)
{
    return QFontMetricsF(font).size(Qt::TextShowMnemonic, caption).width();
}

// The caption's font, fitted to the room as fittedFont fits it, with the focus ring's room
// round its letters where asked. A font drawn from another size (a picture's, never ringed) is
// made smaller by scaling it further, which opens no font of another size: the width of its
// text, of unhinted advances, grows and shrinks with the scale.
ScaledFont faceCaptionFont(const QRectF& area, const QString& caption, const ScaledFont& font,
                           FocusRing ring)
{
    const qreal room = area.width();
    if (font.scale == 1.0 && ring != FocusRing::None)
        return {fittedFont(font.font, [&](const QFont& f) {
            return ringedOrigin(area, captionBox(f, caption)).has_value();
        })};
    if (font.scale == 1.0)
        return {fittedFont(font.font,
                           [&](const QFont& f) { return captionWidth(f, caption) <= room; })};
    const int opened = font.font.pixelSize();
    const qreal width = captionWidth(font.font, caption);
    const int drawn = fittedPixels(qRound(opened * font.scale),
                                   [&](int pixels) { return width * pixels / opened <= room; });
    return {font.font, qreal(drawn) / opened};
}

constexpr int faceCaptionFlags = Qt::AlignCenter | Qt::TextShowMnemonic;

// Draws the caption centred in its area with the focus ring's room round its letters, on whole
// pixels, and the ring where asked. True if it was drawn so.
bool drawRingedCaption(QPainter& painter, const QRectF& area, const QString& caption,
                       const ScaledFont& font, FocusRing ring)
{
    if (font.scale != 1.0 || ring == FocusRing::None)
        return false;
    const QFont fitted = faceCaptionFont(area, caption, font, ring).font;
    const QRectF box = captionBox(fitted, caption);
    const std::optional<QPoint> origin = ringedOrigin(area, box);
    if (!origin)
        return false;
    painter.save();
    painter.setFont(fitted);
    const QSizeF line = QFontMetricsF(fitted).size(Qt::TextShowMnemonic, caption);
    LargeText::drawText(painter, QRectF(*origin, line), faceCaptionFlags, caption);
    if (ring == FocusRing::Drawn) {
        painter.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(focusRingAround(box, *origin));
    }
    painter.restore();
    return true;
}

// Draws the caption centred in its area, in the font as opened on the painter scaled to the
// size drawn. Where asked for, textBounds is where its text lies, in the painter's coordinates.
void drawFaceCaption(QPainter& painter, const QRectF& area, const QString& caption,
                     const ScaledFont& font, QRectF* textBounds = nullptr)
{
    const ScaledFont fitted = faceCaptionFont(area, caption, font, FocusRing::None);
    painter.save();
    painter.translate(area.topLeft());
    painter.scale(fitted.scale, fitted.scale);
    const QRectF room(QPointF(), area.size() / fitted.scale);
    painter.setFont(fitted.font);
    LargeText::drawText(painter, room, faceCaptionFlags, caption);
    if (textBounds) {
        const QRectF text = painter.boundingRect(room, faceCaptionFlags, caption);
        *textBounds = {area.topLeft() + text.topLeft() * fitted.scale, text.size() * fitted.scale};
    }
    painter.restore();
}

} // namespace

// ---- Command3D --------------------------------------------------------------------------

Command3D::Command3D(Surface* surface, const CaptionedDesign& design)
    : QAbstractButton(surface), textColour_(design.textColour)
{
    setText(design.caption);
    setFont(designFont(design.font));
    setFocusPolicy(Qt::StrongFocus);
    surface->place(this, design.rect);
}

namespace {

// A face with its caption, and the focus ring round the caption's letters where asked and the
// face has room for one.
void paintFace(QPainter& painter, const QRectF& rect, const QString& caption,
               const ScaledFont& font, const QColor& textColour, bool down, FocusRing ring)
{
    painter.save();
    painter.fillRect(rect, SystemColour::buttonFace);
    const bool roomy = roomyFace(rect);
    const int bevel = roomy ? 2 : 1;
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    drawBevel(painter, rect.adjusted(1, 1, -1, -1), bevel, down);

    QRectF textArea = faceCaptionArea(rect);
    if (down)
        textArea.translate(1, 1);
    painter.setPen(textColour);
    const FocusRing roomyRing = roomy ? ring : FocusRing::None;
    if (!drawRingedCaption(painter, textArea, caption, font, roomyRing)) {
        // No room for the ring even at the smallest size: the caption as it fits, the ring at
        // the area's edge.
        drawFaceCaption(painter, textArea, caption, font);
        if (roomyRing == FocusRing::Drawn) {
            painter.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
            painter.drawRect(textArea.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    painter.restore();
}

} // namespace

void Command3D::paintButton(QPainter& painter, const QRectF& rect, const QString& caption,
                            const ScaledFont& font, const QColor& textColour, bool down, bool focus)
{
    paintFace(painter, rect, caption, font, textColour, down,
              focus ? FocusRing::Drawn : FocusRing::None);
}

QFont Command3D::captionFont() const
{
    const FocusRing ring = roomyFace(rect()) ? FocusRing::Room : FocusRing::None;
    return faceCaptionFont(captionArea(), text(), {font()}, ring).font;
}

QRectF Command3D::captionArea() const
{
    return faceCaptionArea(rect());
}

void Command3D::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool down = isDown() || isChecked();
    paintFace(painter, rect(), text(), {font()},
              isEnabled() ? textColour_ : SystemColour::buttonShadow, down,
              hasFocus() ? FocusRing::Drawn : FocusRing::Room);
    if (hasFocus() && height() < 16) {
        // Too small for a focus rectangle round the text: mark the whole face instead.
        painter.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}

void Command3D::keyPressEvent(QKeyEvent* event)
{
    // Return presses the focused button, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// ---- CommandButton ----------------------------------------------------------------------

CommandButton::CommandButton(Surface* surface, const CaptionedDesign& design)
    : QPushButton(design.caption, surface)
{
    setFont(designFont(design.font));
    // Return presses the focused button, as Space does.
    setAutoDefault(true);
    surface->place(this, design.rect);
}

// ---- Panel3D ----------------------------------------------------------------------------

Panel3D::Panel3D(Surface* surface, const CaptionedDesign& design)
    : Surface(surface), caption_(design.caption), textColour_(design.textColour)
{
    setFont(designFont(design.font));
    setBackground(SystemColour::buttonFace);
    surface->place(this, design.rect);
}

void Panel3D::setCaption(const QString& caption)
{
    caption_ = caption;
    faceChanged();
}

QRectF Panel3D::captionArea() const
{
    return QRectF(rect()).adjusted(3, 1, -3, -1);
}

QFont Panel3D::captionFont() const
{
    const QRectF room = captionArea();
    if (fitted_ && fitted_->caption == caption_ && fitted_->room == room.size() &&
        fitted_->font == font())
        return fitted_->fitted;
    const QFont fitted = fittedFont(font(), [&](const QFont& f) {
        const QRectF needed =
            QFontMetricsF(f).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, caption_);
        return needed.width() <= room.width() && needed.height() <= room.height();
    });
    fitted_ = FittedCaption{caption_, room.size(), font(), fitted};
    return fitted;
}

void Panel3D::paintFace(QPainter& painter)
{
    const QRectF r = rect();
    painter.fillRect(r, SystemColour::buttonFace);
    drawBevel(painter, r, 1, false);
    // A panel that only frames other controls has no text to fit, nor a font to open for it.
    if (caption_.isEmpty())
        return;
    painter.setFont(captionFont());
    painter.setPen(textColour_);
    LargeText::drawText(painter, captionArea(), Qt::AlignCenter | Qt::TextWordWrap, caption_);
}

// ---- Frame ------------------------------------------------------------------------------

Frame::Frame(Surface* surface, const FrameDesign& design)
    : Surface(surface), caption_(design.caption), textColour_(design.textColour)
{
    setFont(designFont(dialogFont()));
    setBackground(design.backColour);
    surface->place(this, design.rect);
}

void Frame::paintFace(QPainter& painter)
{
    painter.fillRect(rect(), background());
    const QFontMetricsF metrics(font());
    const qreal middle = std::floor(metrics.height() / 2) + 0.5;
    painter.setPen(QPen(textColour_, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, middle, -0.5, -0.5));
    const QRectF text(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
    painter.fillRect(text, background());
    painter.setFont(font());
    LargeText::drawText(painter, text, Qt::AlignCenter, caption_);
}

// ---- TextBox ----------------------------------------------------------------------------

TextBox::TextBox(Surface* surface, const TextBoxDesign& design) : QLineEdit(surface)
{
    setFont(designFont(design.font));
    setFrame(design.border);
    QPalette p = palette();
    p.setColor(QPalette::Text, design.textColour);
    p.setColor(QPalette::Base, design.backColour);
    setPalette(p);
    if (!design.border)
        setTextMargins(0, 0, 0, 0);
    surface->place(this, design.rect);
}

// What the pupil typed is text of design size, above Qt's kept letters at 3x (the name box's
// 24 points are 96 device pixels), which Qt's line edit would fill from outlines at every
// keystroke. The line edit then paints as ever, but onto a stand-in that passes everything on
// to this box's own painter and draws those letters from kept images.
void TextBox::paintEvent(QPaintEvent* event)
{
    if (!paintingThrough_) {
        QPainter painter(this);
        if (LargeText::keepsLetters(painter, font())) {
            LargeTextDevice through(painter, *this);
            const QScopedValueRollback redirect(paintingThrough_, &through);
            QLineEdit::paintEvent(event);
            return;
        }
    }
    QLineEdit::paintEvent(event);
}

// While the line edit paints through the stand-in, its painter opens on the stand-in rather
// than on the backing store or on the painter of a QWidget::render.
QPaintDevice* TextBox::redirected(QPoint* offset) const
{
    if (!paintingThrough_)
        return QLineEdit::redirected(offset);
    if (offset)
        *offset = QPoint();
    return paintingThrough_;
}

QPainter* TextBox::sharedPainter() const
{
    return paintingThrough_ ? nullptr : QLineEdit::sharedPainter();
}

int TextBox::keyAscii(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return KeyAscii::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyAscii::Return;
    case Qt::Key_Escape:
        return KeyAscii::Escape;
    default:
        break;
    }
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return -1;
    const QString text = event.text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return -1;
    return text.at(0).unicode();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const int typed = keyAscii(*event);
    if (typed < 0 && typesSeveralCodeUnits(*event)) {
        // An emoji, or a letter with its accent from a compose key.
        typeCharacters(event->text());
        event->accept();
        return;
    }
    if (typed < 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int code = typed;
    QPointer<TextBox> self(this);
    const bool wasVisible = isVisible();
    emit keyPress(code);
    if (!self || (wasVisible && !isVisible()))
        return; // the handler closed this box's screen
    if (code == typed)
        QLineEdit::keyPressEvent(event);
    else
        applyKeyAscii(code, event);
}

void TextBox::applyKeyAscii(int code, QKeyEvent* original)
{
    switch (code) {
    case KeyAscii::Swallowed:
        return;
    case KeyAscii::Backspace:
        backspace();
        return;
    case KeyAscii::Return:
    case KeyAscii::Escape:
        if (original)
            QLineEdit::keyPressEvent(original);
        return;
    default: {
        const auto character = static_cast<char32_t>(code);
        insert(QString::fromUcs4(&character, 1));
    }
    }
}

bool TextBox::typesSeveralCodeUnits(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    if (text.size() < 2)
        return false;
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [](uint c) {
        return QChar::isPrint(c) || QChar::category(c) == QChar::Other_Format;
    });
}

// Each character the pupil sees as one (a letter with its accents, an emoji with its joiners)
// passes the KeyPress handler with the code of its first code point, as a key would, and goes in
// whole unless the handler changes the code.
void TextBox::typeCharacters(const QString& text)
{
    QPointer<TextBox> self(this);
    const bool wasVisible = isVisible();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    while (characters.toNextBoundary() != -1) {
        const QString character = text.mid(from, characters.position() - from);
        from = characters.position();
        const int typed = static_cast<int>(character.toUcs4().constFirst());
        int code = typed;
        emit keyPress(code);
        if (!self || (wasVisible && !isVisible()))
            return; // the handler closed this box's screen
        if (code == typed && character.size() > 1)
            insert(character);
        else
            applyKeyAscii(code, nullptr);
    }
}

int TextBox::characterCount() const
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text());
    int count = 0;
    while (characters.toNextBoundary() != -1)
        ++count;
    return count;
}

bool TextBox::focusNextPrevChild(bool next)
{
    // Tab from the only control of a window would come straight back to it and select all of
    // its text, so that the next key replaced what the pupil had typed.
    if (isTheOnlyControlForTab())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

bool TextBox::isTheOnlyControlForTab() const
{
    const QWidget* screen = window();
    for (const QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (screen->isAncestorOf(w) && !w->isAncestorOf(this) && w->isEnabled() &&
            w->isVisibleTo(screen) && (w->focusPolicy() & Qt::TabFocus))
            return false;
    }
    return true;
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed by an input method is typed too: each committed character passes the
    // KeyPress handler like a key.
    const QString committed = event->commitString();
    if (committed.isEmpty() || !event->preeditString().isEmpty() ||
        event->replacementLength() != 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    typeCharacters(committed);
    event->accept();
}

} // namespace toolkit
