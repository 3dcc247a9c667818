/*
 * Describes the 2008 edition, without its pictures, in a constant that tables2008 returns and
 * edition2008 combines with the pictures. Its window is arranged differently from those of 2006
 * and 2007: the controls stand in a column at the right, and the images have the space to their
 * left at almost full height. Positions therefore cannot be carried over from the other years,
 * though the control names are the same.
 */
#include "editions/edition_2008.h"

namespace editions {
namespace {

using test_window::PictureFormat;
// Form1 is 14190 / 15 = 946 by 8820 / 15 = 588 pixels. Image7 reaches furthest right, to 360 +
// 10890 = 11250, which is 10 pixels short of Frame1 at 11400. Label5 starts further left, at
// 11160, but ends at 240 + 375 = 615, above Image7's top at 1080. Image16 reaches lowest, to 120 +
// 8445 = 8565, still inside the window. The options form two rows of two within Frame1: the lower
// row ends at 840 + 375 = 1215 of its 1455. Label2 comes last in the tab order here, not first.
constexpr test_window::EditionTables kTables{
    .caption = "velmar",

    // Task:          1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
    .answerKey = {{1, 3, 1, 4, 3, 2, 4, 4, 2, 4, 1, 3, 2, 4, 2, 1, 3, 2, 4, 4}},

    .layout = {{
        // control     left   top    width  height
        {"Form1",    {  435,  1215, 14190,  8820}},
        {"Frame1",   {11400,  3360,  2535,  1455}},
        {"Option1",  {  360,   240,   495,   375}},
        {"Option2",  { 1680,   240,   615,   375}},
        {"Option3",  {  360,   840,   615,   375}},
        {"Option4",  { 1680,   840,   615,   375}},
        {"Command1", {11520,   720,  2055,   375}},
        {"Command2", {11760,  4920,  1935,   495}},
        {"Command3", {11760,  5880,  1935,   495}},
        {"Text1",    {12240,   240,   615,   375}},
        {"Label1",   {12960,   240,   735,   375}},
        {"Label2",   {11760,  7920,  2055,   615}},
        {"Label3",   {11760,  1800,  1095,   255}},
        {"Label4",   {12960,  1800,   615,   255}},
        {"Label5",   {11160,   240,   975,   375}},
        {"Label6",   {11640,  1200,  1815,   375}},
        {"Label7",   {11640,  2160,   375,   255}},
        {"Label8",   {12000,  2160,   495,   375}},
        {"Label9",   {12480,  2160,  1215,   255}},
        {"Image1",   {  720,  1200, 10275,  1650}},
        {"Image2",   {  720,   960, 10140,  2040}},
        {"Image3",   {  720,   960, 10260,  1890}},
        {"Image4",   { 1320,  1440,  9150,  1020}},
        {"Image5",   { 1920,  1320,  7785,  2310}},
        {"Image6",   {  720,   240, 10200,  7950}},
        {"Image7",   {  360,  1080, 10890,  5670}},
        {"Image8",   {  720,  1200, 10110,  3885}},
        {"Image9",   { 1200,  1680,  9330,  1500}},
        {"Image10",  {  720,  1560, 10170,  1620}},
        {"Image11",  {  600,  1320, 10245,  4500}},
        {"Image12",  {  600,  1320, 10215,  3090}},
        {"Image13",  {  720,  1440, 10170,  2040}},
        {"Image14",  {  720,  1440, 10230,  2625}},
        {"Image15",  {  720,  1080, 10260,  5130}},
        {"Image16",  {  600,   120, 10230,  8445}},
        {"Image17",  {  600,  1680, 10230,  1680}},
        {"Image18",  {  600,  1680, 10185,  3210}},
        {"Image19",  {  600,  1560, 10275,  4170}},
        {"Image20",  {  600,   240, 10170,  8280}},
    }},

    .tabOrder = {
        "Label3", "Command2", "Label4", "Command3", "Label5", "Text1",
        "Label1", "Command1", "Frame1", "Option1", "Option2", "Option3",
        "Option4", "Label6", "Label7", "Label8", "Label9", "Label2",
    },

    .creditLine = {"Тренажёр ЕГЭ, 2008", 12},

    // The pictures' sizes are those of their image controls above, a fifteenth of the twips.
    .pictureTable = {{
        // colours, transparent index
        PictureFormat{16},  // task 1
        PictureFormat{32},  // task 2
        PictureFormat{16},  // task 3
        PictureFormat{16},  // task 4
        PictureFormat{16},  // task 5
        PictureFormat{64},  // task 6
        PictureFormat{16},  // task 7
        PictureFormat{16},  // task 8
        PictureFormat{16},  // task 9
        PictureFormat{16},  // task 10
        PictureFormat{16},  // task 11
        PictureFormat{32},  // task 12
        PictureFormat{16},  // task 13
        PictureFormat{16},  // task 14
        PictureFormat{16},  // task 15
        PictureFormat{16},  // task 16
        PictureFormat{16},  // task 17
        PictureFormat{16},  // task 18
        PictureFormat{64},  // task 19
        PictureFormat{128},  // task 20
    }},
};

}  // namespace

// Callers share this one constant and cannot change it; it outlives every use.
const test_window::EditionTables& tables2008() { return kTables; }

}  // namespace editions
