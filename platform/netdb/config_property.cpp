/*
 * Reads and writes a configuration property's row of the cp table, found by the object's id_. A
 * read loads the row, lets an attached device simulator act on a device-held property, reloads the
 * row if the simulator changed the database, and then formats the stored canonical text with the
 * store's decimal separator through a Snapshot. A write parses the text by the property's type
 * into canonical form, checks the element count, and stores the result between a before and an
 * after notice to the simulator. propertiesOf builds the collection for one owner from two id
 * queries.
 */
#include "platform/netdb/config_property.h"

#include "platform/netdb/app_device.h"
#include "platform/netdb/db_helpers.h"
#include "platform/netdb/device_behaviour.h"
#include "platform/netdb/values/value_types.h"

namespace netdb {
using detail::error;
using detail::inQuotes;
namespace errc = platform::errc;

// The fields follow the column order of the SELECT in row().
struct ConfigProperty::Row {
    Holder holder;
    int64_t holderId;
    CpOwner owner;
    int ownerRef, scope, typeIndex, elements;
    std::string name, type, value;
};

ConfigProperty::Row ConfigProperty::row() const {
    auto st = store_->db().prepare(
        "SELECT holder_kind, holder_id, owner_kind, owner_ref, scope, type_index, elements,"
        " name, type, value FROM cp WHERE id = ?");
    st.bind(1, id_);
    // A deleted row shows up as kNotFound on every call that reads the whole row.
    if (!st.step())
        throw error(errc::kNotFound, "The configuration property no longer exists in the database");
    return Row{static_cast<Holder>(st.integer(0)),
               st.integer(1),
               static_cast<CpOwner>(st.integer(2)),
               static_cast<int>(st.integer(3)),
               static_cast<int>(st.integer(4)),
               static_cast<int>(st.integer(5)),
               static_cast<int>(st.integer(6)),
               st.text(7),
               st.text(8),
               st.text(9)};
}

namespace {
std::string referenceOf(CpOwner owner, int ownerRef, int scope, int typeIndex) {
    // For a block owner at position 0 with scope 3 and type index 40 this gives "F:0/C:3:40"; a
    // property owned by the device gets only the tail.
    std::string tail = "C:" + std::to_string(scope) + ":" + std::to_string(typeIndex);
    switch (owner) {
        case CpOwner::Block:
            return "F:" + std::to_string(ownerRef) + "/" + tail;
        case CpOwner::Nv:
            return "N:" + std::to_string(ownerRef) + "/" + tail;
        case CpOwner::Device:
            break;
    }
    return tail;
}
}  // namespace

// These single-column getters go straight to the store and do not notify the simulator, unlike
// Value() and Element().
std::string ConfigProperty::Name() const { return store_->text("cp", "name", id_); }
std::string ConfigProperty::Type() const { return store_->text("cp", "type", id_); }
int ConfigProperty::Scope() const { return static_cast<int>(store_->integer("cp", "scope", id_)); }
int ConfigProperty::TypeIndex() const {
    return static_cast<int>(store_->integer("cp", "type_index", id_));
}
int ConfigProperty::Elements() const {
    return static_cast<int>(store_->integer("cp", "elements", id_));
}
std::string ConfigProperty::Reference() const {
    Row r = row();
    return referenceOf(r.owner, r.ownerRef, r.scope, r.typeIndex);
}

namespace {
// Lets the device simulator see an access to a device's property.
void notify(Store& store, Holder holder, int64_t holderId, ValueAccess::Kind kind,
            const std::string& ref, const std::string* written) {
    // A property of any holder other than a device, or one read while no simulator is attached, is
    // not reported.
    if (holder != Holder::Device || !store.behaviour) return;
    auto device = store.object<AppDevice>(holderId);
    ValueAccess access{kind, *device, -1, ref};
    // Without written text this is the notice before an access; with it, this is the notice after
    // a write and carries the new canonical value.
    if (written)
        store.behaviour->afterWrite(access, *written);
    else
        store.behaviour->beforeAccess(access);
}
}  // namespace

ConfigProperty::Row ConfigProperty::readRow(Row r) const {
    if (r.holder == Holder::Device && store_->behaviour) {
        // Comparing changesMade() before and after shows whether the simulator wrote. Only then is
        // the row read again, so a read the simulator leaves alone costs one query.
        const int64_t before = store_->changesMade();
        notify(*store_, r.holder, r.holderId, ValueAccess::Kind::ReadCp,
               referenceOf(r.owner, r.ownerRef, r.scope, r.typeIndex), nullptr);
        if (store_->changesMade() != before) r = row();  // the simulator changed the database
    }
    return r;
}

namespace {
[[noreturn]] void noElement(const std::string& name, int n, int elements) {
    throw error(errc::kInvalidValue, name + " has no element " + std::to_string(n) + " (it has " +
                                         std::to_string(elements) + ")");
}
}  // namespace

std::string ConfigProperty::Snapshot::value() const {
    // An array is formatted as a whole with its element count; a plain value is formatted by
    // itself.
    return elements_ > 1 ? values::formatArray(type_, elements_, canonical_, separator_)
                         : values::format(type_, canonical_, separator_);
}

std::string ConfigProperty::Snapshot::element(int n) const {
    if (n < 0 || n >= elements_) noElement(name_, n, elements_);
    auto parts = values::splitArray(canonical_);
    // When the stored value has fewer parts than elements_, each missing position gives an empty
    // element instead of a failure.
    std::string element = static_cast<size_t>(n) < parts.size() ? parts[n] : std::string();
    return values::format(type_, element, separator_);
}

ConfigProperty::Snapshot ConfigProperty::snapshotOf(Row r) const {
    Snapshot s;
    s.name_ = std::move(r.name);
    s.type_ = std::move(r.type);
    s.canonical_ = std::move(r.value);
    s.elements_ = r.elements;
    s.separator_ = store_->decimalSeparator();
    return s;
}

// One row() and one readRow() make exactly one simulator access, even when both the value and its
// elements are wanted.
ConfigProperty::Snapshot ConfigProperty::Read() const { return snapshotOf(readRow(row())); }

std::string ConfigProperty::Value() const { return Read().value(); }

std::string ConfigProperty::Element(int n) const {
    // An element the property does not have is refused before the device is reached.
    Row r = row();
    if (n < 0 || n >= r.elements) noElement(r.name, n, r.elements);
    // The row is moved through readRow into the snapshot, and the snapshot checks n again against
    // the element count, which a reload may have changed.
    return snapshotOf(readRow(std::move(r))).element(n);
}

void ConfigProperty::SetValue(const std::string& text) {
    Row r = row();
    // what names the property in error messages, for example "UCPTspMinValue (F:0/C:3:40)".
    std::string what = r.name + " (" + referenceOf(r.owner, r.ownerRef, r.scope, r.typeIndex) + ")";
    char sep = store_->decimalSeparator();
    std::string canonical;
    try {
        canonical = r.elements > 1 ? values::parseArray(r.type, r.elements, text, sep)
                                   : values::parse(r.type, text, sep);
    } catch (const platform::Error& e) {
        // Parse errors are rethrown with what attached, so the user sees which property refused
        // the text.
        detail::rethrowValueError(e, what);
    }
    // The canonical text is split again to confirm the count: for a property of 3 elements, a
    // canonical text that splits into 2 parts is refused.
    if (r.elements > 1 && values::splitArray(canonical).size() != static_cast<size_t>(r.elements))
        throw error(errc::kInvalidValue, what + ": the value " + inQuotes(text) + " of type " +
                                             r.type + " needs " + std::to_string(r.elements) +
                                             " elements separated by \";\"");
    write(r, canonical);
}

void ConfigProperty::SetElement(int n, const std::string& text) {
    Row r = row();
    std::string what = r.name + " (" + referenceOf(r.owner, r.ownerRef, r.scope, r.typeIndex) +
                       ") element " + std::to_string(n);
    if (n < 0 || n >= r.elements) noElement(r.name, n, r.elements);
    // ";" separates array elements, so the text of a single element may not contain one.
    if (text.find(';') != std::string::npos)
        throw error(errc::kInvalidValue, what + ": the value " + inQuotes(text) + " of type " +
                                             r.type + " is more than one element");
    std::string element;
    try {
        element = values::parse(r.type, text, store_->decimalSeparator());
    } catch (const platform::Error& e) {
        detail::rethrowValueError(e, what);
    }
    // resize pads a short stored value with empty elements or drops extra ones. With 3 elements
    // and stored "1;2", setting element 2 fills a third slot that was not stored before.
    auto parts = values::splitArray(r.value);
    parts.resize(static_cast<size_t>(r.elements));
    parts[static_cast<size_t>(n)] = element;
    write(r, values::joinArray(parts));
}

void ConfigProperty::write(const Row& r, const std::string& canonical) {
    std::string ref = referenceOf(r.owner, r.ownerRef, r.scope, r.typeIndex);
    // The simulator hears of the write before the store is updated, and again afterwards with the
    // canonical text, so it can act on the new value.
    notify(*store_, r.holder, r.holderId, ValueAccess::Kind::WriteCp, ref, nullptr);
    store_->update("cp", "value", id_, canonical);
    notify(*store_, r.holder, r.holderId, ValueAccess::Kind::WriteCp, ref, &canonical);
}

ConfigProperties propertiesOf(const std::shared_ptr<Store>& store, Holder holder, int64_t holderId,
                              CpOwner owner, int ownerRef, const std::string& where) {
    // Each lambda copies the shared store pointer, which keeps the store alive for as long as the
    // collection holds the lambdas.
    const auto kind = static_cast<int64_t>(holder), ownerKind = static_cast<int64_t>(owner);
    return ConfigProperties(
        where,
        [=] {
            // Ordering by id gives the list a fixed order, the order of the row ids.
            return detail::objectsFrom<ConfigProperty>(
                store,
                "SELECT id FROM cp WHERE holder_kind = ? AND holder_id = ? AND owner_kind = ?"
                " AND owner_ref = ? ORDER BY id",
                {kind, holderId, ownerKind, ownerRef});
        },
        [=](int scope, int typeIndex) -> std::shared_ptr<ConfigProperty> {
            auto found = detail::objectsFrom<ConfigProperty>(
                store,
                "SELECT id FROM cp WHERE holder_kind = ? AND holder_id = ? AND owner_kind = ?"
                " AND owner_ref = ? AND scope = ? AND type_index = ? ORDER BY id LIMIT 1",
                {kind, holderId, ownerKind, ownerRef, scope, typeIndex});
            // LIMIT 1 with ORDER BY id returns the first match in list order; when nothing matches
            // the result is null.
            return found.empty() ? nullptr : found.front();
        });
}

}  // namespace netdb
