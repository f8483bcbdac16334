// What the plug-in offers to its host, as a whole.
#include <set>

#include <dlfcn.h>

#include "support/Support.h"

namespace {

using DictionaryTest = ModelTest;

TEST_F(DictionaryTest, EveryEntryIsExportedAndGivesItsInterfaceForItsLateType) {
  void* plugIn = ZOLLoadLibrary("libZOLRynOperators.so");
  std::map<std::string, int> creators;
  for (const ZOLMetaClass& entry : ZOLFillDictionary::GetEntries()) {
    if (entry.creatorName.empty()) continue;
    const std::string name(entry.creatorName);
    ++creators[name.substr(0, std::string_view("CreateTIE").size())];
    EXPECT_EQ(dlsym(plugIn, name.c_str()), reinterpret_cast<void*>(entry.creator)) << name;

    // The interface is asked for by name only. That the class implements it is checked where it is registered.
    const ZOLISpecObject_var feature = document.CreateFeature("", {entry.lateType});
    ZOLBaseUnknown* made = entry.creator(&static_cast<ZOLBaseUnknown&>(*feature), nullptr);
    EXPECT_TRUE(made && made == feature->QueryInterface({entry.interfaceName, [](ZOLBaseUnknown*) { return false; }}))
        << name;
  }
  EXPECT_EQ(creators, (std::map<std::string, int>{{"CreateBOA", 8}, {"CreateTIE", 95}}));
}

}  // namespace

/// An interface that no class of the plug-in offers; the dictionary knows interfaces of the global namespace only.
class ZOLIOfferedLater : public virtual ZOLBaseUnknown {};

namespace {

class OfferedLater final : public ZOLExtension, public ZOLIOfferedLater {
 public:
  bool IsOffered() const override { return offered; }
  bool offered = true;
};

bool Offers(const ZOLISpecObject_var& feature) { return static_cast<bool>(ZOLVar<ZOLIOfferedLater>(feature)); }

// Casts keep what they found, so these make sure that they see what changed since.
TEST_F(DictionaryTest, ACastFindsWhatIsAttachedOrRegisteredAfterItFoundNothing) {
  const ZOLISpecObject_var feature = document.CreateFeature("", {"LateTypeOfNoFeature"});
  EXPECT_FALSE(Offers(feature));
  const auto extension = ZOLNew<OfferedLater>();
  feature->Attach(extension);
  EXPECT_TRUE(Offers(feature));
  extension->offered = false;
  EXPECT_FALSE(Offers(feature));

  const ZOLISpecObject_var other = document.CreateFeature("", {"LateTypeOfNoFeature"});
  EXPECT_FALSE(Offers(other));
  [[maybe_unused]] static const auto entry =
      ZOLPlatformExtension<ZOLIOfferedLater, OfferedLater>("LateTypeOfNoFeature");
  EXPECT_TRUE(Offers(other));
}

TEST(FlagsTest, NoNameAndNoGuidStandsTwice) {
  std::set<std::string_view> seen;
  for (const ZOLSoftwareModification* flag : ZOLSoftwareModification::GetAll()) {
    EXPECT_TRUE(seen.insert(flag->GetName()).second) << flag->GetName();
    EXPECT_TRUE(seen.insert(flag->GetGuid()).second) << flag->GetName();
  }
}

}  // namespace
