#pragma once

#include <QString>

#include <functional>
#include <memory>

// Report files name the classes of their sections, in any case. Those that stand on their own and those
// inside a frame are kept apart, so that a file cannot put one where the other belongs.

namespace tessaly {

class ReportDocument;
class tsEmbeddedSectionObj;
class tsSection;

/// Both make a section without bands. The first answers null for a parent that the class cannot have.
using SectionFactory = std::function<std::unique_ptr<tsSection>(ReportDocument&, tsSection* parent)>;
using EmbeddedSectionFactory = std::function<std::unique_ptr<tsSection>(
    ReportDocument&, tsEmbeddedSectionObj& frame, tsSection& parent)>;

void RegisterSectionClass(const QString& className, SectionFactory factory);
void RegisterEmbeddedSectionClass(const QString& className, EmbeddedSectionFactory factory);

/// Both raise an error that names the class when there is none for that place.
std::unique_ptr<tsSection> CreateSection(const QString& className, ReportDocument& report, tsSection* parent);
std::unique_ptr<tsSection> CreateEmbeddedSection(const QString& className, tsEmbeddedSectionObj& frame,
                                                 tsSection& parent);

/// Registers the model's own sections, the frame object and the function that reads variables.
void RegisterReportModel();

} // namespace tessaly
