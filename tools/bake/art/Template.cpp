/*
 * Expands a template by walking its tree and appending markup to one string. Sources and rigs are
 * loaded once for each Template and kept, while every call of `expandBody` starts a new Expansion
 * with fresh counters. Variables form a chain of scopes: an element, a round of a repeat or an
 * include gets a scope on top of its parent's, so what a `<let>` sets is there for the siblings
 * after it and what they contain, and ends with the enclosing element. Errors get the file and
 * line of the innermost node that raised them.
 */
#include "bake/art/Template.h"

#include "bake/SourceError.h"
#include "base/Text.h"

#include <algorithm>
#include <set>

namespace vrombo::bake {
namespace {

constexpr std::string_view RIG_FILE = "rig.txt";
constexpr int DEEPEST_INCLUDE = 32;
// Applies to each `<repeat>` by itself; the counts of nested ones multiply.
constexpr double MOST_REPEATS = 100'000;

/// An attribute as a variable: a number when it spells one, else a text.
Term attributeTerm(pugi::xml_attribute attribute, const Variables& variables) {
    std::string text = expand(attribute.value(), variables);
    const std::optional<double> number = parseNumber(text);
    return number ? Term(*number) : Term(std::move(text));
}

/// Sets `xxx` for each `data-xxx` of `root`, unless `isGiven` says that it has a value already.
void setDefaults(pugi::xml_node root, Variables& variables, const auto& isGiven) {
    constexpr std::string_view PREFIX = "data-";
    for (const pugi::xml_attribute attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with(PREFIX) && name != "data-frames" && !isGiven(attribute.name() + PREFIX.size())) {
            // Expanded with what is set so far, so a default can build on an earlier one: after
            // data-a="3", data-b="{{ a * 2 }}" gives 6. In the opposite order `a` would not be set
            // yet.
            variables.set(std::string(name.substr(PREFIX.size())), attributeTerm(attribute, variables));
        }
    }
}

std::string requiredAttribute(pugi::xml_node node, const char* name, const Variables& variables) {
    const pugi::xml_attribute attribute = node.attribute(name);
    // Tests whether the attribute is there, not whether it has content; an empty one passes.
    if (!attribute) {
        throw Error("<{}> needs the attribute \"{}\"", node.name(), name);
    }
    return expand(attribute.value(), variables);
}

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

// Decides whether an include shares its names with the file that includes it. One child of another
// kind, even a text, makes it false. The rig's file name is compared as written, without expanding
// expressions in it.
bool holdsOnlyConstants(pugi::xml_node root) {
    return std::all_of(root.begin(), root.end(), [](pugi::xml_node child) {
        return isNamed(child, "let") || isNamed(child, "defs") ||
               (isNamed(child, "include") && Path(child.attribute("file").value()).filename() == RIG_FILE);
    });
}

} // namespace

/// One run through a template.
class Template::Expansion {
public:
    explicit Expansion(Template& owner) : owner_(owner) {}

    /// A `<let>` among the children sets a variable of `variables`.
    void writeChildren(const XmlSource& source, pugi::xml_node parent, Variables& variables) {
        for (const pugi::xml_node child : parent.children()) {
            try {
                write(source, child, variables);
            } catch (const SourceError&) {
                // A deeper child has already given this error its place; wrapping it again would
                // point at the outer element.
                throw;
            } catch (const Error& error) {
                throw SourceError(source.file(), source.lineOf(child), error.what());
            }
        }
    }

    std::string markup;

private:
    void write(const XmlSource& source, pugi::xml_node node, Variables& variables) {
        if (node.type() != pugi::node_element) {
            // Escaped after the expansion, so a "<" that comes out of an expression stays text.
            markup += escapeXml(expand(node.value(), variables));
        } else if (isNamed(node, "let")) {
            let(node, variables);
        } else if (isNamed(node, "repeat")) {
            repeat(source, node, variables);
        } else if (isNamed(node, "include")) {
            include(source, node, variables);
        } else if (!isNamed(node, "if")) {
            // What is no directive is copied as an element. That leaves `<if>` for the last
            // branch, which writes nothing when its test is 0.
            writeElement(source, node, variables);
        } else if (evaluateNumber(requiredAttribute(node, "test", variables), variables) != 0) {
            Variables inner(&variables);
            writeChildren(source, node, inner);
        }
    }

    static void let(pugi::xml_node node, Variables& variables) {
        const std::string value = requiredAttribute(node, "value", variables);
        // A colour such as "#201" is kept as a text, because it is no expression; "2 + 1" is
        // evaluated to the number 3.
        const bool isColour = value.starts_with('#');
        variables.set(requiredAttribute(node, "name", variables), isColour ? Term(value) : evaluate(value, variables));
    }

    void repeat(const XmlSource& source, pugi::xml_node node, const Variables& variables) {
        const double count = evaluateNumber(requiredAttribute(node, "count", variables), variables);
        if (count > MOST_REPEATS) {
            throw Error("{} repeats are too many", count);
        }
        // Only whole rounds count: 2.5 runs with i = 0 and 1, and anything below 1 does not run at
        // all.
        for (double i = 0; i + 1 <= count; ++i) {
            Variables inner(&variables);
            inner.set(node.attribute("as").as_string("i"), i);
            writeChildren(source, node, inner);
        }
    }

    void include(const XmlSource& source, pugi::xml_node node, Variables& variables) {
        const Path file = source.file().parent_path() / requiredAttribute(node, "file", variables);
        if (file.filename() == RIG_FILE) {
            // The rig's names go straight into the scope of the includer and last as long as that
            // does.
            owner_.rig(file).define(variables);
            return;
        }
        // Stops a file that includes itself, directly or through others. An error skips the
        // decrement at the end, which does not matter as it ends the whole expansion.
        if (++depth_ > DEEPEST_INCLUDE) {
            throw Error("includes are nested without end");
        }
        const XmlSource& part = owner_.load(file);
        Variables inner(&variables);
        // A file of constants sets its names in the includer's scope, where they outlast the
        // include. Any other file gets a scope of its own, with a `uid` that differs for each
        // include, so that names built from it do not clash.
        Variables& scope = holdsOnlyConstants(part.root()) ? variables : inner;
        inner.set("uid", static_cast<double>(++includes_));
        // All arguments are worked out before the first is set, since `scope` can be the very
        // scope they are read from. With x = 1 and y = 2, x="{{ y }}" y="{{ x }}" then swaps the
        // two; set one by one, both would become 2.
        std::vector<std::pair<std::string, Term>> arguments;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            arguments.emplace_back(attribute.name(), attributeTerm(attribute, variables));
        }
        for (auto& [name, value] : arguments) {
            scope.set(name, std::move(value));
        }
        // In pugixml `empty()` means that there is no such attribute, so an argument given as ""
        // still keeps the default away. Defaults come after the arguments and can therefore use
        // them.
        setDefaults(part.root(), scope, [&](const char* name) { return !node.attribute(name).empty(); });
        writeChildren(part, part.root(), scope);
        --depth_;
    }

    void writeElement(const XmlSource& source, pugi::xml_node node, const Variables& variables) {
        markup += fmt::format("<{}", node.name());
        std::set<std::string_view> seen;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!seen.insert(attribute.name()).second) {
                throw Error("the attribute \"{}\" is given twice", attribute.name());
            }
            std::string value = expand(attribute.value(), variables);
            if (value == "Upheaval") {
                value = "Upheaval TT BRK"; // the family's full name
            }
            markup += fmt::format(" {}=\"{}\"", attribute.name(), escapeXml(value));
        }
        markup += '>';
        Variables inner(&variables);
        writeChildren(source, node, inner);
        markup += fmt::format("</{}>", node.name());
    }

    Template& owner_;
    int depth_ = 0;
    int includes_ = 0;
};

// `load` uses `files_` and `sources_`, so `main_` has to stay declared after both.
Template::Template(JobFiles& files, const Path& file) : files_(files), main_(load(file)) {}

const XmlSource& Template::load(const Path& file) {
    const Path key = file.lexically_normal();
    // Normalizing the path makes "a/../b.svg" and "b.svg" one entry. A std::map never moves its
    // elements, so `main_` and the parts being written stay valid while further files are loaded.
    return sources_.try_emplace(key, files_, key).first->second;
}

const Rig& Template::rig(const Path& file) {
    return rigs_.try_emplace(file.lexically_normal(), files_, file).first->second;
}

std::string Template::expandBody(const Variables& given) {
    Variables variables(&given);
    Expansion expansion(*this);
    std::string inherited;
    atLine(main_.file(), main_.lineOf(main_.root()), [&] {
        setDefaults(main_.root(), variables, [&](const char* name) { return given.find(name) != nullptr; });
        // The root element itself is not written, so the styles that its children would inherit
        // move to the `<g>` around them. This follows the defaults because a style may use them:
        // data-ink="#fff" with fill="{{ ink }}" gives fill="#fff".
        for (const pugi::xml_attribute attribute : main_.root().attributes()) {
            const std::string_view name = attribute.name();
            if (name.starts_with("fill") || name.starts_with("stroke") || name.starts_with("font") ||
                name.starts_with("text") || name == "opacity" || name == "style" || name == "paint-order") {
                inherited += fmt::format(" {}=\"{}\"", name, escapeXml(expand(attribute.value(), variables)));
            }
        }
    });
    expansion.writeChildren(main_, main_.root(), variables);
    return fmt::format("<g{}>{}</g>", inherited, expansion.markup);
}

std::string Template::rootAttribute(const char* name) const {
    return atLine(main_.file(), main_.lineOf(main_.root()), [&] {
        Variables variables;
        // Only the root's own defaults count here, not what a caller passes to `expandBody` nor
        // any `<let>`.
        setDefaults(main_.root(), variables, [](const char*) { return false; });
        return expand(main_.root().attribute(name).value(), variables);
    });
}

// Single quotes stay as they are, so attributes written with this need double quotes around them.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace vrombo::bake
