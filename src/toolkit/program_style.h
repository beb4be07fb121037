#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace toolkit {

// The style the program runs with, except that the icons of a window's title buttons (which a
// maximised document screen puts on the main window's menu bar) are drawn by the program, made
// once and kept. Qt's pixmap cache keeps a key for every icon it draws, and the style made a
// new icon at every repaint of the menu bar, so memory grew for as long as the program ran.
// A control's large text (a push button's at 3x) is drawn from kept letters (LargeText).
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps the application's current style, and puts the result in its place.
    static void install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base) {}

    mutable QHash<int, QIcon> titleButtons_;
};

} // namespace toolkit
