#pragma once

#include "api/tessaly.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;

namespace tessaly::host {

/// Where the designer's tables are.
struct DataPlaces {
    std::optional<QString> folder; ///< Without one, the folder that the settings give.
    DesignerSourceSet databaseTables;
};

/// The program's main window. It owns the open reports and does for them what the designer leaves to a host.
class DesignerFrame : public HostShellWindow {
public:
    explicit DesignerFrame(DataPlaces data);
    ~DesignerFrame() override;

    /// Brings a report that is open already to the front. The user is told why one cannot be opened, and
    /// the answer is false.
    bool Open(const QString& file);

    void InitEnvironment() override;

private:
    void AnswerDesigner();
    void CreateMenus();
    void closeEvent(QCloseEvent* event) override;

    DesignerSourceSet Sources() const;
    /// Whether the report started, and is open.
    bool Start(const std::function<bool(TsReport&)>& start);
    void RunWizard(decltype(tessaly::StandardReportWizard)& wizard);
    void Adopt(std::unique_ptr<TsReport> report);
    void Release(const ReportDocument& report);
    void ChooseAndOpen();

    DataPlaces data_;
    std::vector<std::unique_ptr<TsReport>> reports_;
    QAction* settings_ = nullptr;
};

} // namespace tessaly::host
