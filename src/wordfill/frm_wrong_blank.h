#pragma once

#include "picture_box.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

#include <array>

namespace tallowmere {

// The feedback screen after a check with wrong blanks: each typed word with a happy or a sad
// face, and how many goes the pupil has had. The check writes all of it.
class FrmWrongBlank : public toolkit::Form {
    Q_OBJECT
public:
    FrmWrongBlank();

    toolkit::Label* lblName1 = nullptr;
    toolkit::Label* lblName2 = nullptr;
    toolkit::Label* lblName3 = nullptr;
    toolkit::Label* lblName4 = nullptr;
    toolkit::Label* lblName5 = nullptr;
    toolkit::Label* lblName6 = nullptr;
    toolkit::Label* lblName7 = nullptr;
    toolkit::Label* lblName8 = nullptr;
    toolkit::Label* lblName9 = nullptr;
    toolkit::Label* lblName10 = nullptr;
    toolkit::Label* lblName11 = nullptr;
    toolkit::Label* lblName12 = nullptr;
    toolkit::Label* lblName13 = nullptr;
    PictureBox* picHap1 = nullptr;
    PictureBox* picHap2 = nullptr;
    PictureBox* picHap3 = nullptr;
    PictureBox* picHap4 = nullptr;
    PictureBox* picHap5 = nullptr;
    PictureBox* picHap6 = nullptr;
    PictureBox* picHap7 = nullptr;
    PictureBox* picHap8 = nullptr;
    PictureBox* picHap9 = nullptr;
    PictureBox* picHap10 = nullptr;
    PictureBox* picHap11 = nullptr;
    PictureBox* picHap12 = nullptr;
    PictureBox* picHap13 = nullptr;
    PictureBox* picSad1 = nullptr;
    PictureBox* picSad2 = nullptr;
    PictureBox* picSad3 = nullptr;
    PictureBox* picSad4 = nullptr;
    PictureBox* picSad5 = nullptr;
    PictureBox* picSad6 = nullptr;
    PictureBox* picSad7 = nullptr;
    PictureBox* picSad8 = nullptr;
    PictureBox* picSad9 = nullptr;
    PictureBox* picSad10 = nullptr;
    PictureBox* picSad11 = nullptr;
    PictureBox* picSad12 = nullptr;
    PictureBox* picSad13 = nullptr;
    toolkit::CommandButton* cmdReTry = nullptr;
    toolkit::Label* lblYouHad = nullptr;
    toolkit::Label* lblTries = nullptr;
    toolkit::Label* lblGoes = nullptr;

    // Marks row k, 1 to 13, right or wrong: its happy face shows, or its sad one.
    void markRow(int k, bool right);
    // What a check found, for the pupil to see: the words as typed, row by row, and the goes.
    void showTypedWords(const std::array<QString, 13>& typed, int goes);

    // What a name box can show of a typed word: the word itself, or as much of a long pasted
    // text as the box could ever show, cut with "…", so that laying it out stays cheap.
    static QString shownWord(const QString& typed);

    // Row k, 1 to 13: the typed text of blank k and its two faces.
    toolkit::Label* lblName(int k) const;
    PictureBox* picHap(int k) const;
    PictureBox* picSad(int k) const;

private:
    void createRows();
    void createFoot();

    void cmdReTry_Click();
};

} // namespace tallowmere
