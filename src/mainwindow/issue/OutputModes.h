#pragma once

// How a document is put out, the same numbers through the issue tab, the archive and the
// orders tab: previewed, printed, written to PDF or mailed; a correcting note can be edited.
namespace outputmode {

inline constexpr int kPreview = 0;
inline constexpr int kPrint = 1;
inline constexpr int kPdf = 2;
inline constexpr int kMail = 3;
inline constexpr int kEdit = 6;

}  // namespace outputmode
