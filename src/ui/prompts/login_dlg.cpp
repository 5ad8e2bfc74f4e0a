/*
 * Runs the login form for a query, with the fields filled from the query's stored login. What OK
 * does depends on the purpose given to the constructor. The getters read the fields at the moment
 * of the call and hold no copy, so they need the dialog to be still alive.
 */
#include "ui/prompts/login_dlg.h"

#include "engine/datasources/sql/sql_query.h"
#include "engine/datasources/sql/stored_login.h"
#include "engine/support/messages.h"
#include "engine/support/texts/datasources.h"

namespace tessaly {
namespace {

using namespace forms;

constexpr Control controls[] = {
    {"UserIDText", Label, {3, 8, 57, 12}, Text::UserIdLabel, AlignRight},
    {"UserID", Edit, {63, 6, 131, 13}},
    {"PasswordText", Label, {3, 25, 57, 13}, Text::PasswordLabel, AlignRight},
    {"Password", Edit, {63, 24, 131, 12}, Password},
    {"OKBtn", Button, {32, 44, 53, 13}, Text::Ok, Default},
    {"CancelBtn", Button, {120, 44, 53, 13}, Text::Cancel},
};

} // namespace

constexpr FormTable tsLoginDialog{
    "tsLoginDialog", {208, 63}, Text::LoginCaption, controls, "Configuring SQL Sources"};

tsLoginDlg::tsLoginDlg(QWidget* owner, tsSQLQuery& query, Purpose purpose)
    : DialogWindow(tsLoginDialog, owner), oQuery(query), purpose_(purpose)
{
    const TextId caption = purpose == Purpose::Connect ? Text::LoginCaption : Text::EditLoginCaption;
    setWindowTitle(tsLangString(caption) + u' ' + query.cAbsName.trimmed());

    const Login stored = query.StoredLogin();
    SetTextValue("UserID", stored.userId);
    SetTextValue("Password", stored.password);
    Focus("UserID");
}

QByteArray tsLoginDlg::UserID() const
{
    return ScrambleLogin(TextValue("UserID"));
}

QByteArray tsLoginDlg::Password() const
{
    return ScrambleLogin(TextValue("Password"));
}

void tsLoginDlg::OnOkBtn()
{
    // The order of the test matters: for `Edit` the left side is already true, so `TryLogin` is
    // not called and no connection is attempted. The query gets the values as typed here, not in
    // the scrambled form that the getters return.
    if (purpose_ == Purpose::Edit || oQuery.TryLogin({TextValue("UserID"), TextValue("Password")}))
        EndDialog(Accepted);
    else
        ErrorMsg(this, Text::DatabaseCaption, oQuery.ConnectErrorMessage());
}

} // namespace tessaly
