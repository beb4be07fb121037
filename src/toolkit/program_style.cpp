/*
 * Wraps the application's style in a proxy that changes two things: title button icons come from a
 * table filled on first use, and plain item text goes through LargeText. Other calls fall through
 * to the wrapped style.
 */
#include "program_style.h"

#include "large_text.h"
#include "title_icons.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>

namespace toolkit {

void ProgramStyle::install()
{
    if (qobject_cast<ProgramStyle*>(QApplication::style()))
        return;
    // The base is a fresh instance made by name, because setStyle() disposes of the style it
    // replaces.
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    const bool titleButton =
        (icon >= SP_TitleBarMenuButton && icon <= SP_TitleBarContextHelpButton) ||
        icon == SP_ToolBarHorizontalExtensionButton;
    if (!titleButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Looked up by icon number alone, so the option and widget have no effect on these icons.
    auto kept = titleButtons_.find(icon);
    if (kept == titleButtons_.end())
        kept = titleButtons_.insert(icon, drawnTitleButtonIcon(icon));
    return *kept;
}

void ProgramStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                const QPalette& palette, bool enabled, const QString& text,
                                QPalette::ColorRole textRole) const
{
    // Disabled text some styles draw twice or dithered: that stays theirs.
    const bool drawnPlain =
        enabled || !(styleHint(SH_DitherDisabledText) || styleHint(SH_EtchDisabledText));
    if (text.isEmpty() || !drawnPlain) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    painter->save();
    // The pen takes the role's brush but keeps its width; restore() brings the old pen back.
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), painter->pen().widthF()));
    LargeText::drawText(*painter, rect, flags, text);
    painter->restore();
}

} // namespace toolkit
