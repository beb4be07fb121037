#pragma once

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

#include <QString>
#include <array>

namespace tallowmere {

class FrmWrongBlank;

// The word list's next interval: 15% slower than the last, to the nearest millisecond (halves
// to the even neighbour), and never slower than one word every five seconds.
int nextWordInterval(int intervalMs);

// The word fill: a text about the carbon cycle with thirteen blanks to fill.
class FrmFill : public toolkit::Form {
    Q_OBJECT
public:
    FrmFill();

    toolkit::Image* Image1 = nullptr;
    toolkit::Label* Label10 = nullptr;
    std::array<toolkit::Label*, 6> Label6{}; // there is no element 1
    toolkit::Label* Label1 = nullptr;
    toolkit::Label* Label2 = nullptr;
    toolkit::Label* Label3 = nullptr;
    toolkit::Label* Label4 = nullptr;
    toolkit::Label* Label5 = nullptr;
    toolkit::Label* Label7 = nullptr;
    toolkit::Label* Label8 = nullptr;
    std::array<toolkit::Label*, 11> label9{};
    std::array<toolkit::Line*, 13> Line1{};
    toolkit::Image* Image2 = nullptr;
    toolkit::Image* Image4 = nullptr;

    toolkit::TextBox* Text1 = nullptr;
    toolkit::TextBox* Text2 = nullptr;
    toolkit::TextBox* Text3 = nullptr;
    toolkit::TextBox* Text4 = nullptr;
    toolkit::TextBox* Text5 = nullptr;
    toolkit::TextBox* Text6 = nullptr;
    toolkit::TextBox* Text7 = nullptr;
    toolkit::TextBox* Text8 = nullptr;
    toolkit::TextBox* Text9 = nullptr;
    toolkit::TextBox* Text10 = nullptr;
    toolkit::TextBox* Text11 = nullptr;
    toolkit::TextBox* Text12 = nullptr;
    toolkit::TextBox* Text13 = nullptr;
    toolkit::Command3D* cmdCheck = nullptr;
    toolkit::Command3D* Command3D1 = nullptr;

    toolkit::Timer* Timer1 = nullptr;

    // Text1 to Text13, in that order.
    std::array<toolkit::TextBox*, 13> blanks() const;

    // For a fresh start at the same text: every blank empty.
    void emptyBlanks();
    // The word fill takes the keyboard back from a closed window, in its first blank.
    void takeKeyboardAtFirstBlank();

    void formLoad() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createHeadingAndNumbers();
    void createParagraphs();
    void createWordList();
    void createBlanks();
    void createButtons();
    void createPictures();

    void Command3D1_Click();
    void Timer1_Timer();
    void Image1_DblClick();
    void blank_KeyPress(const toolkit::TextBox* blank, int answerLength, int& keyAscii);
    void cmdCheck_Click();
    // Shows blank k's face on the feedback screen; true when the blank is right.
    bool markBlank(FrmWrongBlank& feedback, int k) const;
    void writeFeedback(FrmWrongBlank& feedback) const;

    int WordIndex = 0;
};

} // namespace tallowmere
