/*
 * Keeps the 2007 edition's answers, control positions, tab order, credit line and picture formats
 * in one compile-time constant. Code that needs no pictures reads it through tables2007;
 * edition2007 passes the same reference to makeEdition along with the pictures. The constant has
 * the same name in each edition's tables, which works because the unnamed namespace keeps it
 * private to its own source file.
 */
#include "editions/edition_2007.h"

namespace editions {
namespace {

using test_window::PictureFormat;
// The window is 12030 / 15 = 802 by 8640 / 15 = 576 pixels. A picture and its image control have
// to change together: Image1, 10590 by 2130 twips, goes with a picture of 706 by 142 pixels.
// Image19 reaches lowest, to 840 + 6660 = 7500, which leaves 300 twips, or 20 pixels, above
// Frame1. Tasks 1 and 2 alone name a transparent index, 127, the last of their 128 colours. Option
// coordinates count from the corner of Frame1, not of the window, so moving the frame moves the
// options with it.
constexpr test_window::EditionTables kTables{
    .caption = "dostin",

    // Task:          1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
    .answerKey = {{2, 2, 2, 4, 3, 2, 4, 3, 3, 2, 2, 3, 3, 4, 3, 3, 2, 2, 1, 1}},

    .layout = {{
        // control     left   top    width  height
        {"Form1",    { 1665,  1635, 12030,  8640}},
        {"Frame1",   {  360,  7800,  5535,   735}},
        {"Option1",  {  360,   240,   495,   375}},
        {"Option2",  { 1680,   240,   615,   375}},
        {"Option3",  { 3000,   240,   615,   375}},
        {"Option4",  { 4200,   240,   615,   375}},
        {"Command1", { 3120,   120,  2055,   375}},
        {"Command2", { 6000,  7920,  1935,   495}},
        {"Command3", { 8160,  7920,  1935,   495}},
        {"Text1",    { 1320,   120,   615,   375}},
        {"Label1",   { 2040,   120,   735,   375}},
        {"Label2",   {10200,  7920,  1695,   495}},
        {"Label3",   { 7440,   120,  1095,   255}},
        {"Label4",   { 8640,   120,   615,   255}},
        {"Label5",   {  240,   120,   975,   375}},
        {"Label6",   { 5400,   120,  1815,   375}},
        {"Label7",   { 9000,   120,   375,   255}},
        {"Label8",   { 9480,   120,   615,   375}},
        {"Label9",   {10080,   120,  1215,   255}},
        {"Image1",   {  720,  1080, 10590,  2130}},
        {"Image2",   {  720,  1080, 10560,  2745}},
        {"Image3",   {  720,  1080, 10440,  2910}},
        {"Image4",   { 1320,  1320,  9585,  1860}},
        {"Image5",   {  840,  1200, 10395,  2040}},
        {"Image6",   {  720,  1080, 10620,  6210}},
        {"Image7",   {  600,  1080, 10785,  5610}},
        {"Image8",   {  600,  1080, 10680,  4530}},
        {"Image9",   { 1080,  1560,  9915,  2430}},
        {"Image10",  {  960,  1440,  9930,  2760}},
        {"Image11",  {  720,  1440, 10470,  4890}},
        {"Image12",  {  600,  1440, 10800,  4980}},
        {"Image13",  {  600,  1440, 10800,  2595}},
        {"Image14",  {  480,  1440, 11070,  4620}},
        {"Image15",  {  600,  1320, 10830,  3840}},
        {"Image16",  {  600,  1200, 10950,  6045}},
        {"Image17",  {  600,  1440, 10725,  2235}},
        {"Image18",  {  600,  1200, 10830,  2280}},
        {"Image19",  {  960,   840, 10110,  6660}},
        {"Image20",  {  840,   960,  9990,  6300}},
    }},

    .tabOrder = {
        "Label2", "Label3", "Command2", "Label4", "Command3", "Label5",
        "Text1", "Label1", "Command1", "Frame1", "Option1", "Option2",
        "Option3", "Option4", "Label6", "Label7", "Label8", "Label9",
    },

    .creditLine = {"Тренажёр ЕГЭ, 2007", 9.75},

    // The pictures' sizes are those of their image controls above, a fifteenth of the twips.
    .pictureTable = {{
        // colours, transparent index
        PictureFormat{128, 127},  // task 1
        PictureFormat{128, 127},  // task 2
        PictureFormat{128},  // task 3
        PictureFormat{64},  // task 4
        PictureFormat{64},  // task 5
        PictureFormat{128},  // task 6
        PictureFormat{128},  // task 7
        PictureFormat{128},  // task 8
        PictureFormat{64},  // task 9
        PictureFormat{64},  // task 10
        PictureFormat{128},  // task 11
        PictureFormat{128},  // task 12
        PictureFormat{128},  // task 13
        PictureFormat{128},  // task 14
        PictureFormat{128},  // task 15
        PictureFormat{128},  // task 16
        PictureFormat{64},  // task 17
        PictureFormat{128},  // task 18
        PictureFormat{256},  // task 19
        PictureFormat{128},  // task 20
    }},
};

}  // namespace

// Nothing is built on the call, so it costs no more than passing a reference, however often it is
// made.
const test_window::EditionTables& tables2007() { return kTables; }

}  // namespace editions
