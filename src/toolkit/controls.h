#pragma once

#include "fonts.h"
#include "surface.h"
#include "twips.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace toolkit {

class LargeTextDevice;

// A captioned control as a design gives it: its place, its caption (an "&" before the letter
// of its Alt access key), the caption's font and colour. Buttons and 3D panels alike.
struct CaptionedDesign {
    TwipRect rect{};
    QString caption{};
    FontSpec font = dialogFont();
    QColor textColour = Qt::black;
};

// The raised grey 3D command button. Its caption's "&" marks the Alt access key.
class Command3D : public QAbstractButton {
    Q_OBJECT
public:
    Command3D(Surface* surface, const CaptionedDesign& design);

    QColor textColour() const { return textColour_; }
    // The font the caption is drawn in: the button's, made smaller for a caption too long for
    // the face.
    QFont captionFont() const;
    // Where the caption is centred: inside the border and the bevel.
    QRectF captionArea() const;
    // The face of a button drawn anywhere, for pictures of the program's own controls.
    static void paintButton(QPainter& painter, const QRectF& rect, const QString& caption,
                            const ScaledFont& font, const QColor& textColour, bool down,
                            bool focus);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor textColour_;
};

// A standard push button of a dialog screen.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(Surface* surface, const CaptionedDesign& design);
};

// The grey 3D panel with a raised bevel and its caption centred across it. Items and controls
// placed on it lie over the caption.
class Panel3D : public Surface {
    Q_OBJECT
public:
    Panel3D(Surface* surface, const CaptionedDesign& design);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The font the caption is drawn in: the panel's, made smaller for a caption that would not
    // fit the panel even wrapped.
    QFont captionFont() const;
    // Where the caption is wrapped and centred.
    QRectF captionArea() const;

protected:
    void paintFace(QPainter& painter) override;

private:
    // The caption's font as last fitted, with what it was fitted to: fitting measures the
    // wrapped caption at each size tried, at every paint otherwise.
    struct FittedCaption {
        QString caption;
        QSizeF room;
        QFont font;
        QFont fitted;
    };

    QString caption_;
    QColor textColour_;
    mutable std::optional<FittedCaption> fitted_;
};

struct FrameDesign {
    TwipRect rect{};
    QString caption{};
    QColor backColour = Qt::white;
    QColor textColour = Qt::black;
};

// A group frame with its caption in the top border.
class Frame : public Surface {
    Q_OBJECT
public:
    Frame(Surface* surface, const FrameDesign& design);

    QString caption() const { return caption_; }

protected:
    void paintFace(QPainter& painter) override;

private:
    QString caption_;
    QColor textColour_;
};

struct TextBoxDesign {
    TwipRect rect{};
    FontSpec font{};
    QColor textColour = Qt::black;
    QColor backColour = Qt::white;
    bool border = true;
};

// The character codes of the keys that type no letter, as a KeyPress handler sees them.
namespace KeyAscii {
inline constexpr int Swallowed = 0;
inline constexpr int Backspace = 8;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
} // namespace KeyAscii

// A single-line text box that hands every typed character to its KeyPress handler first. The
// handler may change the character code: KeyAscii::Swallowed swallows the key, KeyAscii::Backspace
// makes it a Backspace.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(Surface* surface, const TextBoxDesign& design);

    // The characters the box holds as the pupil sees them: a letter with its accents, or an
    // emoji, counts as one.
    int characterCount() const;

signals:
    void keyPress(int& keyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    QPaintDevice* redirected(QPoint* offset) const override;
    QPainter* sharedPainter() const override;

private:
    bool isTheOnlyControlForTab() const;
    // The character code a key produces, or -1 for a key that types no character.
    static int keyAscii(const QKeyEvent& event);
    // A key whose text is more than one code unit: a character outside the basic plane, or
    // several characters at once.
    static bool typesSeveralCodeUnits(const QKeyEvent& event);
    void typeCharacters(const QString& text);
    void applyKeyAscii(int code, QKeyEvent* original);

    // While the line edit's own painting runs: the stand-in that passes it on.
    LargeTextDevice* paintingThrough_ = nullptr;
};

} // namespace toolkit
