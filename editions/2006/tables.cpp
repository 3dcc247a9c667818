/*
 * Holds the 2006 edition apart from its pictures, as one constant built at compile time.
 * tables2006 hands it out by reference, both to callers that need no pictures and to edition2006,
 * which joins the pictures to it. Controls are known by name: the layout and the tab order spell
 * the same names, and placements are looked up by them, so a rename has to be made in both lists
 * and wherever the name is asked for.
 */
#include "editions/edition_2006.h"

namespace editions {
namespace {

using test_window::PictureFormat;
// Positions are in twips, fifteen to a pixel, so Form1 is 12315 / 15 = 821 by 8640 / 15 = 576
// pixels. The options are placed relative to Frame1: Option4 ends at 4200 + 615 = 4815, inside the
// frame's width of 5535. The images overlap one another between the top row and Frame1; the
// lowest, Image20, ends at 1320 + 6030 = 7350, above the frame's top at 7560. answerKey and
// pictureTable go by task: the sixth entries, 3 and 128 colours, belong to task 6. tabOrder leaves
// out Form1 and the images.
constexpr test_window::EditionTables kTables{
    .caption = "rekant",

    // Task:          1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
    .answerKey = {{2, 4, 1, 1, 4, 3, 2, 3, 1, 1, 3, 2, 3, 4, 2, 4, 4, 2, 2, 4}},

    .layout = {{
        // control     left   top    width  height
        {"Form1",    { 1665,  1635, 12315,  8640}},
        {"Frame1",   {  360,  7560,  5535,   735}},
        {"Option1",  {  360,   240,   495,   375}},
        {"Option2",  { 1680,   240,   615,   375}},
        {"Option3",  { 3000,   240,   615,   375}},
        {"Option4",  { 4200,   240,   615,   375}},
        {"Command1", { 3120,   360,  2055,   375}},
        {"Command2", { 6120,  7680,  1935,   495}},
        {"Command3", { 8280,  7680,  1935,   495}},
        {"Text1",    { 1320,   360,   615,   375}},
        {"Label1",   { 2040,   360,   735,   375}},
        {"Label2",   {10200,  7680,  1935,   495}},
        {"Label3",   { 7680,   360,  1095,   255}},
        {"Label4",   { 8880,   360,   615,   255}},
        {"Label5",   {  240,   360,   975,   375}},
        {"Label6",   { 5520,   360,  1815,   375}},
        {"Label7",   { 9360,   360,   375,   255}},
        {"Label8",   { 9840,   360,   615,   375}},
        {"Label9",   {10320,   360,  1215,   255}},
        {"Image1",   { 1200,  1200, 10155,  1710}},
        {"Image2",   {  600,  1200, 10140,  2130}},
        {"Image3",   {  600,  1320,  9840,  1200}},
        {"Image4",   { 1080,  1320, 10140,  1470}},
        {"Image5",   { 1440,  1320,  9870,  1785}},
        {"Image6",   {  840,  1320, 10140,  5850}},
        {"Image7",   {  840,  1320, 10860,  5715}},
        {"Image8",   {  960,  1320, 10215,  3810}},
        {"Image9",   { 1320,  1440,  9480,  1620}},
        {"Image10",  { 2160,  1560,  8040,  2220}},
        {"Image11",  { 1080,  1560, 10260,  4620}},
        {"Image12",  {  960,  1320, 10335,  5910}},
        {"Image13",  {  960,  1560, 10380,  4140}},
        {"Image14",  {  960,  1560, 10215,  2790}},
        {"Image15",  { 1080,  1560, 10230,  3180}},
        {"Image16",  {  960,  1560, 10335,  4830}},
        {"Image17",  { 1080,  1440, 10260,  2280}},
        {"Image18",  {  960,  1560, 10200,  2160}},
        {"Image19",  { 1080,  1440, 10410,  4830}},
        {"Image20",  { 1080,  1320, 10200,  6030}},
    }},

    .tabOrder = {
        "Label2", "Label3", "Command2", "Label4", "Command3", "Label5",
        "Text1", "Label1", "Command1", "Frame1", "Option1", "Option2",
        "Option3", "Option4", "Label6", "Label7", "Label8", "Label9",
    },

    .creditLine = {"Тренажёр ЕГЭ, 2006", 9.75},

    // The pictures' sizes are those of their image controls above, a fifteenth of the twips.
    .pictureTable = {{
        // colours, transparent index
        PictureFormat{128},  // task 1
        PictureFormat{128},  // task 2
        PictureFormat{64},  // task 3
        PictureFormat{64},  // task 4
        PictureFormat{64},  // task 5
        PictureFormat{128},  // task 6
        PictureFormat{128},  // task 7
        PictureFormat{128},  // task 8
        PictureFormat{64},  // task 9
        PictureFormat{64},  // task 10
        PictureFormat{128},  // task 11
        PictureFormat{256},  // task 12
        PictureFormat{128},  // task 13
        PictureFormat{128},  // task 14
        PictureFormat{128},  // task 15
        PictureFormat{128},  // task 16
        PictureFormat{128},  // task 17
        PictureFormat{128},  // task 18
        PictureFormat{256},  // task 19
        PictureFormat{128},  // task 20
    }},
};

}  // namespace

// The reference stays valid for the whole run and can be used even during static initialisation.
const test_window::EditionTables& tables2006() { return kTables; }

}  // namespace editions
