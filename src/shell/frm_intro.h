#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/pictures_ahead.h"

#include <array>

class QAction;
class QMenu;

namespace tallowmere {

// The welcome screen: what the diagram puzzle asks, pictures of its two kinds of button, and
// the box for the pupil's name(s).
class FrmIntro : public toolkit::Form {
    Q_OBJECT
public:
    FrmIntro();

    toolkit::Panel3D* Panel3D2 = nullptr;
    toolkit::Image* Image2 = nullptr;
    toolkit::Panel3D* pnZelbrook = nullptr;
    toolkit::TextBox* txtName = nullptr;
    toolkit::Panel3D* Panel3D1 = nullptr;
    toolkit::Label* Label2 = nullptr;
    std::array<toolkit::Label*, 3> Label1{};
    toolkit::Image* Image3 = nullptr;
    toolkit::Image* Image1 = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuExit = nullptr;

    // The names as the confirmation box quotes them: a name longer than the box can hold, or
    // with a word too long to wrap, is cut with "…" so that the box and its buttons stay on the
    // screen, and names that read right to left cannot turn the question round them.
    static QString namesInTheQuestion(const QString& names);

    // The pictures of the screen's first frame, its window icon included, for drawing ahead.
    static QList<toolkit::AheadPicture> firstFramePictures();

private:
    void createControls();
    void createMenu();

    void txtName_KeyPress(int& keyAscii);
    void mnuExit_Click();
};

} // namespace tallowmere
