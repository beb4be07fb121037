#include "screens.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace toolkit {

Screens& Screens::instance()
{
    static Screens screens;
    return screens;
}

Form* Screens::find(std::type_index type) const
{
    const auto it = forms_.find(type);
    return it == forms_.end() ? nullptr : it->second.data();
}

void Screens::adopt(std::type_index type, Form* form)
{
    forms_[type] = form;
}

void Screens::present(Form* form)
{
    if (form->isDocument() && host_) {
        host_->showDocument(form);
        return;
    }
    form->show();
    form->raise();
    form->activateWindow();
}

void Screens::unload(Form* form)
{
    const auto it = std::find_if(forms_.begin(), forms_.end(),
                                 [form](const auto& entry) { return entry.second == form; });
    if (it == forms_.end())
        return;
    forms_.erase(it);
    form->formUnload();
    form->hide();
    if (form->isDocument() && host_)
        host_->removeDocument(form);
    form->deleteLater();
}

void Screens::closeByFrame(Form* form)
{
    // A disabled screen ignores the pupil, its frame's Close command included.
    if (!form->isEnabled())
        return;
    form->closedByFrame();
    unload(form);
}

void Screens::end()
{
    ended_ = true;
    for (auto& [type, form] : forms_) {
        if (form) {
            form->hide();
            form->deleteLater();
        }
    }
    forms_.clear();
    if (host_) {
        host_->frame()->hide();
        host_->frame()->deleteLater();
        host_ = nullptr;
    }
    if (endAction_)
        endAction_();
}

void Screens::reset()
{
    for (auto& [type, form] : forms_)
        delete form.data();
    forms_.clear();
    if (host_)
        delete host_->frame();
    host_ = nullptr;
    ended_ = false;
}

ScreenState Screens::state(const Form* form)
{
    if (!form)
        return ScreenState::NotLoaded;
    return form->isShown() ? ScreenState::Shown : ScreenState::LoadedHidden;
}

} // namespace toolkit
