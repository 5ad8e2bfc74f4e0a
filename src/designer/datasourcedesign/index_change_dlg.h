#pragma once

#include "designer/datasourcedesign/index_probe.h"
#include "ui/forms/dialog_window.h"

#include <QString>

namespace tessaly {

extern const FormTable tsIndexChangeDialog;

/// Chooses the index file and the tag of a table, which it leaves untouched.
class tsIndexChangeDlg : public DialogWindow {
public:
    tsIndexChangeDlg(QWidget* owner, const tsRDDTable& table);

    QString IndexName() const { return TextValue("IndexNameEdit"); }
    QString TagName() const { return TextValue("TagNameEdit"); }

private:
    void OnIndexNameChanged();
    void OnIndexNameBtn();
    void OnTagNameBtn();
    void OnOkBtn() override;
    /// Tests the named file. Afterwards the tag is one that the file has, or empty.
    bool ValidIndex();
    void DropTag();

    const tsRDDTable& table_;
    IndexProbe probe_;
};

} // namespace tessaly
