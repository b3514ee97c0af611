/*
 * Switches the calling thread's locale on construction and puts the previous one back on
 * destruction, so an object must end on the thread that made it.
 */
#include "archive/NameLocale.h"

#include <system_error>

namespace pandolin {

NameLocale::NameLocale(ArchiveNameForm form)
    : m_locale(newlocale(LC_CTYPE_MASK, form == ArchiveNameForm::Utf8 ? "C.UTF-8" : "C", locale_t(0)))
{
    if (m_locale == locale_t(0))
        throw std::system_error(errno, std::generic_category(), "newlocale");
    m_previous = uselocale(m_locale);
}

NameLocale::~NameLocale()
{
    // The thread must stop using m_locale before it is freed.
    uselocale(m_previous);
    freelocale(m_locale);
}

} // namespace pandolin
