#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// Owns the records of one type and finds them by id. Records are held by pointer so that their
// addresses never change: pools, dealt cards and companies keep pointers to them.
template <class Record>
class ContentShelf {
public:
    // Takes the record and returns where it now lives, or null (and drops it) when its id is
    // already on the shelf.
    const Record* Add(Record record);
    const Record* Find(const std::string& id) const;
    const std::vector<const Record*>& All() const { return all; }
    std::size_t Size() const { return all.size(); }

private:
    std::vector<std::unique_ptr<const Record>> owned;
    std::vector<const Record*> all;
    std::unordered_map<std::string, const Record*> byId;
};

template <class Record>
const Record* ContentShelf<Record>::Add(Record record) {
    if (byId.count(record.Id()) != 0) {
        return nullptr;
    }
    owned.push_back(std::make_unique<const Record>(std::move(record)));
    const Record* stored = owned.back().get();
    all.push_back(stored);
    byId.emplace(stored->Id(), stored);
    return stored;
}

template <class Record>
const Record* ContentShelf<Record>::Find(const std::string& id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

}  // namespace game
