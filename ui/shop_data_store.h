// SPDX-License-Identifier: MIT
#pragma once
// The shop's own tables (车间数据) as the desktop holds them: read from the user's
// data folder (QStandardPaths::AppDataLocation, the folder tavrisk-calc reads),
// written back atomically after every change, and announced to the windows that
// show them (the shop-data window, the screens' material choices).

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "shop_data.h"

namespace tavrisk {

class ShopDataStore : public QObject {
    Q_OBJECT

public:
    // The program's one store, made on first use and gone with the application.
    static ShopDataStore& Instance();

    QString folder() const { return QString::fromStdString(folder_); }
    // As last read or written. The material rows stay valid while a screen holds
    // the pointer it got from materials(): a new reading is a new object.
    std::shared_ptr<const ShopMaterials> materials();
    std::shared_ptr<const ShopPresses> presses();

    // Reads both files again.
    void Reload();
    // Writes `table` over its file, unless the file was changed elsewhere since it
    // was read (then it is read again and nothing is written). Answers what went
    // wrong, or nothing; either way the tables are read again from the file.
    std::optional<QString> Write(const ShopTable& table);

signals:
    void changed();

private:
    explicit ShopDataStore(QObject* parent);
    void Read(ShopFile file);

    std::string folder_;
    std::shared_ptr<const ShopMaterials> materials_;
    std::shared_ptr<const ShopPresses> presses_;
    // The bytes of each file as last read or written; none where it did not exist.
    std::optional<std::string> lastBytes_[2];
};

}  // namespace tavrisk
