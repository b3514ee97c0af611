#pragma once

#include "archive/ArchiveNameForm.h"

#include <locale.h>

namespace pandolin {

// The zip library marks a name as UTF-8 (the language encoding flag) when
// the calling thread's character set is UTF-8, and converts none: the names
// are packed and read back as the bytes they are. For the time it lives,
// this makes the calling thread's character set the one of the form, UTF-8
// or plain C, whatever the program's locale is; other threads keep theirs.
class NameLocale {
public:
    explicit NameLocale(ArchiveNameForm form);
    ~NameLocale();
    NameLocale(const NameLocale&) = delete;
    NameLocale& operator=(const NameLocale&) = delete;

private:
    locale_t m_locale;
    locale_t m_previous;
};

} // namespace pandolin
