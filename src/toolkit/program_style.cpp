#include "program_style.h"

#include "title_icons.h"

#include <QApplication>
#include <QStyleFactory>

namespace toolkit {

void ProgramStyle::install()
{
    if (qobject_cast<ProgramStyle*>(QApplication::style()))
        return;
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
    auto kept = titleButtons_.find(icon);
    if (kept == titleButtons_.end())
        kept = titleButtons_.insert(icon, drawnTitleButtonIcon(icon));
    return *kept;
}

} // namespace toolkit
