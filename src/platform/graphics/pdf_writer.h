#pragma once

#include <QString>

#include <memory>

namespace tessaly {

struct RecordedPage;

/// Writes recorded pages to a PDF file as they come, each on its own paper. Text is searchable, in
/// embedded fonts, and a repeated picture is stored once. Every operation raises an `Error` when the file
/// cannot be written; the file is whole only after `Finish`, and is otherwise the caller's to remove.
class PdfWriter {
public:
    explicit PdfWriter(const QString& path, const QString& title = {});
    ~PdfWriter();

    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    void AddPage(const RecordedPage& page);
    int PageCount() const { return pageCount_; }

    /// Completes and closes the file. A PDF cannot be without pages, so then it gets a blank one.
    void Finish();

private:
    struct Output;

    std::unique_ptr<Output> output_;
    int pageCount_ = 0;
};

} // namespace tessaly
