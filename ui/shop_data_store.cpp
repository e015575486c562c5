// SPDX-License-Identifier: MIT
#include "shop_data_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace tavrisk {
namespace {

std::optional<std::string> FileBytes(const std::string& folder, ShopFile file)
{
    QFile in(QString::fromStdString(folder) + QLatin1Char('/') +
             QString::fromUtf8(ShopFileName(file).data(),
                               static_cast<qsizetype>(ShopFileName(file).size())));
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    return in.readAll().toStdString();
}

}  // namespace

ShopDataStore& ShopDataStore::Instance()
{
    static ShopDataStore* store = nullptr;
    if (!store) {
        store = new ShopDataStore(QCoreApplication::instance());
        QObject::connect(store, &QObject::destroyed, [] { store = nullptr; });
    }
    return *store;
}

ShopDataStore::ShopDataStore(QObject* parent)
    : QObject(parent),
      folder_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString())
{
}

std::shared_ptr<const ShopMaterials> ShopDataStore::materials()
{
    if (!materials_)
        Read(ShopFile::Materials);
    return materials_;
}

std::shared_ptr<const ShopPresses> ShopDataStore::presses()
{
    if (!presses_)
        Read(ShopFile::Presses);
    return presses_;
}

void ShopDataStore::Read(ShopFile file)
{
    lastBytes_[static_cast<int>(file)] = FileBytes(folder_, file);
    ShopTable table = ReadShopTable(file, folder_);
    if (file == ShopFile::Materials)
        materials_ = std::make_shared<const ShopMaterials>(ReadShopMaterials(std::move(table)));
    else
        presses_ = std::make_shared<const ShopPresses>(ReadShopPresses(std::move(table)));
}

void ShopDataStore::Reload()
{
    Read(ShopFile::Materials);
    Read(ShopFile::Presses);
    emit changed();
}

std::optional<QString> ShopDataStore::Write(const ShopTable& table)
{
    std::optional<QString> problem;
    const int which = static_cast<int>(table.file);
    if (FileBytes(folder_, table.file) != lastBytes_[which]) {
        // Someone else (a spreadsheet, another Tavrisk) wrote the file since: it
        // wins, and the change made here is not written over it.
        problem = QStringLiteral("“%1”已在别处修改，已重新读取；刚才的修改没有写入，请重做。")
                      .arg(QString::fromStdString(table.name));
    } else if (const auto failed = WriteShopTable(table, folder_)) {
        problem = QString::fromStdString(*failed);
    }
    Read(table.file);
    emit changed();
    return problem;
}

}  // namespace tavrisk
