#pragma once

#include "bake/Expression.h"
#include "bake/XmlSource.h"
#include "bake/art/Rig.h"

namespace vrombo::bake {

/// An SVG source with `{{ expressions }}`, `<repeat>`, `<let>`, `<if>` and `<include>`; see docs/content.md.
class Template {
public:
    Template(JobFiles& files, const Path& file);

    const XmlSource& source() const { return main_; }

    /// The children of the root as plain markup. `given` overrides the defaults that the root's `data-` attributes
    /// give.
    std::string expandBody(const Variables& given);

    /// The value of an attribute of the root with its expressions worked out; empty when there is none.
    std::string rootAttribute(const char* name) const;

private:
    class Expansion;

    const XmlSource& load(const Path& file);
    const Rig& rig(const Path& file);

    JobFiles& files_;
    std::map<Path, XmlSource> sources_;
    std::map<Path, Rig> rigs_;
    const XmlSource& main_;
};

/// `text` made safe for an attribute or the inside of an element.
std::string escapeXml(std::string_view text);

} // namespace vrombo::bake
