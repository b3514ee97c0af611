#pragma once

#include "storage/RecordField.h"

#include <QString>

namespace pandolin {

// The value a reader failed on, in Japanese: "ﾌｧｲﾙ構成 12 番目の項目の名前".
QString japaneseFieldName(const FieldName& field);

} // namespace pandolin
