#pragma once
// The steps every Flat File Columns dialog shares (flat_column_dialogs.cpp): the head of the file and
// the row range loaded, fields shown or hidden with their labels, the columns read back with the
// checks of a needed column and of a column given twice.

#include "formats/flat/flat_import.h"

#include <string_view>
#include <vector>

namespace orva::flat_dialog {

// One column of the dialog: its field, the quantity's name in messages, whether it must be given,
// and the columns it takes from its value on (the errors and masks of two components take two).
struct ColumnField {
  int field;
  std::string_view name;
  bool required;
  int value = 0;
  int width = 1;
};

// Loads the dialog with the file's head in 1043 and the row range in 1046..1049.
void loadColumnDialog(int dialog, const FlatFile& file, int firstRow, int lastRow);
// The row range as the dialog holds it: the number, negative when its box is not ticked. False,
// nothing read, after a row field that holds no row number (from 1) was told
// (toolkit/dialog/field_numbers.h); refused, when given, receives that field.
bool readRowRange(int& firstRow, int& lastRow, int* refused = nullptr);
// Reads the fields (an empty one is no column, 0); false after the message when one holds no whole
// number, a needed column is missing or two share one.
bool readColumnFields(std::vector<ColumnField>& fields);
void showField(int field, int label, bool shown);

// The errors' unit that the heading of the program's own data export names (flat_data_files.h):
// on its column line, the first whose first word is "NUMBER", "ERROR (%)" (or "ERROR 1 (%)", ...)
// is percent and "ERROR" (or "ERROR 1", ...) the data's unit; NotNamed without such a line, or
// when its error columns name both.
enum class HeadingErrorUnit { NotNamed, Percent, DataUnit };
HeadingErrorUnit headingErrorUnit(std::string_view text);

// The error and mask columns of the components: put into their fields (putMaskColumn: the masks
// only, for the dialogs that name their error columns), added to the fields checked (masks only:
// without errors) and, after OK, taken back from them. Each dialog opens on its own last columns
// (StateCommon's FlatErrorColumnOfDialog and FlatMaskColumnOfDialog, none at start); OK keeps them
// as the dialog's and as the columns of the file read (FlatErrorColumn, FlatMaskColumn). With
// errors also their unit, "Errors in % of the value" (1594) or "Errors in " + dataUnit (1595), the
// unit as the reader names it ("the data's unit (uV/Amp)", "the voltage's unit"): the dialog opens
// on the unit the file's heading names (headingErrorUnit), else on its own last answer
// (StateCommon's FlatErrorsInDataUnitOfDialog); OK keeps the answer as the dialog's and as the
// unit of the file read (FlatErrorsInDataUnit).
void putErrorMaskColumns(int dialog, const FlatFile& file, std::string_view dataUnit);
void putMaskColumn(int dialog);
void addErrorMaskFields(std::vector<ColumnField>& fields, int components, bool withErrors);
void takeErrorMaskColumns(const std::vector<ColumnField>& fields, int dialog);
int templateValueUnlessAbove0(int value, int templateValue);

}  // namespace orva::flat_dialog
