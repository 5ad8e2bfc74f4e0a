/*
 * Answers how large a paper is from a fixed table in inches, which is searched by code and
 * converted to millimetres on request.
 */
#include "platform/spooler/paper.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tessaly {
namespace {

// One row of the table. The width can exceed the length, as for code 4 with 17 by 11.
struct PaperInches {
    int code;
    double width;
    double length;
};

// Stored page setups rely on these very figures, rounding included.
constexpr PaperInches paperTable[] = {
    {1, 8.5, 11},         {2, 8.5, 11},        {3, 11, 17},         {4, 17, 11},        {5, 8.5, 14},
    {6, 5.5, 8.5},        {7, 7.25, 10.5},     {8, 11.693, 16.535}, {9, 8.268, 11.693}, {10, 8.268, 11.693},
    {11, 5.827, 8.268},   {12, 9.843, 13.937}, {13, 7.165, 10.118}, {14, 8.5, 13},      {15, 8.465, 10.827},
    {16, 10, 14},         {17, 11, 17},        {18, 8.5, 11},       {19, 3.875, 8.875}, {20, 4.125, 9.5},
    {21, 4.5, 10.375},    {22, 4.75, 11},      {23, 5, 11.5},       {27, 4.33, 8.661},  {28, 6.378, 9.016},
    {29, 12.756, 18.031}, {30, 9.016, 12.756}, {31, 4.488, 6.378},  {32, 4.488, 9.016}, {33, 9.843, 13.898},
    {34, 6.929, 9.843},   {35, 6.929, 4.921},  {36, 4.33, 9.055},   {37, 3.875, 7.5},   {38, 3.625, 6.5},
    {39, 14.875, 11},     {40, 8.5, 12},       {41, 8.5, 13},       {42, 9.84, 13.9},   {43, 3.94, 5.83},
    {44, 9, 11},          {45, 10, 11},        {46, 15, 11},        {47, 8.66, 8.66},   {50, 9.5, 12},
    {51, 9.5, 15},        {52, 11.69, 18},     {53, 9.27, 12.69},   {54, 8.5, 11},      {55, 8.27, 11.69},
    {56, 9.5, 12},        {57, 8.94, 14.02},   {58, 12.01, 19.17},  {59, 8.5, 12.69},   {60, 8.27, 12.99},
    {61, 5.83, 8.27},     {62, 7.17, 10.12},   {63, 12.68, 17.52},  {64, 6.85, 9.25},   {65, 7.91, 10.87},
    {66, 16.54, 23.39},   {67, 11.69, 16.54},  {68, 12.68, 17.52},
};

} // namespace

double GetPaperSize(int code, bool width, bool millimetres)
{
    // The codes have gaps, such as 24 to 26, so a code can't serve as an index into the table.
    const auto* found = std::ranges::find(paperTable, code, &PaperInches::code);
    // The fallback relies on Letter being the first row; another row put before it would change
    // the size of unknown codes.
    const PaperInches& paper = found != std::end(paperTable) ? *found : paperTable[0];
    const double inches = width ? paper.width : paper.length;
    // Only millimetres are rounded: code 9 is 8.268 inches wide, which makes 210.007 and so 210.
    // Inches come back just as the table has them.
    return millimetres ? std::round(inches * 25.4) : inches;
}

} // namespace tessaly
