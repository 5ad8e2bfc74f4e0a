#include "platform/dbf/dbf_driver.h"

#include "platform/runtime/error.h"

namespace tessaly {
namespace {

QString IndexKind(DbfDriver driver)
{
    return driver == DbfDriver::Ntx ? "NTX" : driver == DbfDriver::Cdx ? "CDX" : "MDX";
}

} // namespace

DbfDriver DbfDriverNamed(const QString& name)
{
    for (const DbfDriver driver : {DbfDriver::Ntx, DbfDriver::Cdx, DbfDriver::Mdx}) {
        if (name.trimmed().compare(DriverName(driver), Qt::CaseInsensitive) == 0)
            return driver;
    }
    throw Error(QString("There is no database driver \"%1\".").arg(name));
}

QString DriverName(DbfDriver driver)
{
    return "DBF" + IndexKind(driver);
}

QString IndexExtension(DbfDriver driver)
{
    return '.' + IndexKind(driver);
}

} // namespace tessaly
