#pragma once
// The frame of every batch run: BatchStart puts the open sounding away (offering to store it),
// closes the sounding window, shows the modeless progress dialog and raises the batch flag;
// BatchEnd lowers it, remembers where the dialog stood and hides it. BatchStart2 and BatchEnd2 are
// the forms of batch processing, printing and graphics export. While a batch runs the caller moves
// the bar (BatchProgress), fills "Sounding:" and "of" and polls CheckInterrupt.

#include "data/document_view.h"
#include "data/sounding_database.h"
#include "data/sounding_store.h"

#include <string_view>

namespace orva {

inline constexpr int kBatchProgressDialog = 183;        // "Batch Calculation Progress"
inline constexpr int kSmoothBatchProgressDialog = 190;  // the same with a second bar
inline constexpr int kBatchCaptionField = 1287;
inline constexpr int kBatchBarField = 1286;
inline constexpr int kBatchSoundingField = 1331;
inline constexpr int kBatchCountField = 1332;
inline constexpr int kBatchNameField = 1026;

inline constexpr std::string_view kBatchProcessingCaption = "ORVA Batch Processing";

// Where the progress dialog stood when the last batch ended (screen units; -1 -1: the toolkit's
// default place). Kept for the run of the program by its caller.
struct BatchDialogPlace {
  int x = -1;
  int y = -1;
};

// The working pair and the frames BatchStart may store before the run.
struct OpenWork {
  SoundingRecord& sounding;
  SmoothTwin& twin;
  const WorkingFrames& dataFrames;
  const WorkingFrames& modelFrames;
  PlotFrame& mapFrame;
  InversionControls& controls;
};

// The calculations' start: cancel is set when the user cancelled storing the open sounding, or its
// save failed (no batch begins, the sounding window stays). The bar counts the open profile's
// soundings when a profile is open, else the database's.
void BatchStart(std::string_view caption, DocumentView& view, SoundingDatabase& database, OpenWork work,
                int dialogId, BatchDialogPlace& place, bool& cancel);
// The same for batch processing, printing and graphics export: the bar counts the database's soundings.
void BatchStart2(std::string_view caption, DocumentView& view, SoundingDatabase& database, OpenWork work,
                 int dialogId, BatchDialogPlace& place, bool& cancel);

// The end of a calculation batch: the flag lowered, the latch reset, the dialog's place kept and the
// dialog hidden; the profile window redrawn when a profile is open in it.
void BatchEnd(SoundingDatabase& database, int dialogId, BatchDialogPlace& place);
void BatchEnd2(int dialogId, BatchDialogPlace& place);

// The bar at done of count soundings (the bar's 16-bit range holds any count), and the sounding
// number, the count and the name in their fields.
void BatchProgress(int dialogId, int done, int count);
void BatchShowSounding(int dialogId, int number, int count, std::string_view name);

}  // namespace orva
