/*
 * Items are owned in insertion order for access by index, and are also listed in 256 buckets
 * chosen by NameBucket of their folded name. Each renaming goes through Unregister and then
 * Register, so an item always sits in the bucket of its current folded name. Lookup folds the
 * query the same way and compares whole folded texts, so names that share a bucket do not match by
 * mistake.
 */
#include "render/picture_collection.h"

#include <algorithm>

#include "render/name_key.h"
#include "render/pattern_count.h"

void TPictureCollectionItem::SetName(std::string name) {
  // This must run before the folded name changes, because the bucket is found from the old one.
  Collection.Unregister(*this);
  NameValue = std::move(name);
  FoldedNameValue = FoldedName(NameValue);
  Collection.Register(*this);
}

void TPictureCollectionItem::CountPatterns() const {
  // The six inputs are recorded so that PatternCount counts again only when one of them differs.
  CountedFor = {Picture.Width(), Picture.Height(), PatternWidth, PatternHeight, SkipWidth, SkipHeight};
  CountValue = ::PatternCount(Picture.Width(), Picture.Height(), Width(), Height(), SkipWidth, SkipHeight);
}

// Unnamed items are indexed too: their name is the empty text.
TPictureCollectionItem& TPictureCollection::Add() {
  ItemList.push_back(std::make_unique<TPictureCollectionItem>(*this));
  Register(*ItemList.back());
  return *ItemList.back();
}

void TPictureCollection::Clear() {
  // Buckets are emptied together with the items so that no bucket points at a destroyed item.
  for (auto& bucket : Buckets) bucket.clear();
  ItemList.clear();
}

TPictureCollectionItem& TPictureCollection::Items(int index) {
  if (index < 0 || index >= Count())
    throw EPictureCollectionError("Picture index " + std::to_string(index) + " out of range");
  return *ItemList[size_t(index)];
}

const TPictureCollectionItem& TPictureCollection::Items(int index) const {
  return const_cast<TPictureCollection*>(this)->Items(index);
}

TPictureCollectionItem& TPictureCollection::Find(std::string_view name) {
  if (TPictureCollectionItem* item = Lookup(name)) return *item;
  throw EPictureCollectionError(FormatMessage("Image '%s' not found", std::string(name)));
}

TPictureCollectionItem* TPictureCollection::Lookup(std::string_view name) const {
  std::u32string folded = FoldedName(name);
  for (TPictureCollectionItem* item : Buckets[size_t(NameBucket(folded))])
    if (item->FoldedNameValue == folded) return item;
  return nullptr;
}

void TPictureCollection::Register(TPictureCollectionItem& item) {
  auto& bucket = Buckets[size_t(NameBucket(item.FoldedNameValue))];
  // Putting the item at the front makes the most recently named of equal names the first one that
  // Lookup meets.
  bucket.insert(bucket.begin(), &item);
}

void TPictureCollection::Unregister(TPictureCollectionItem& item) {
  auto& bucket = Buckets[size_t(NameBucket(item.FoldedNameValue))];
  // This removes every entry of the item, and does nothing if the item is absent.
  bucket.erase(std::remove(bucket.begin(), bucket.end(), &item), bucket.end());
}
