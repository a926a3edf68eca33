#include <gtest/gtest.h>

#include "controls/common/PropertyBag.h"

namespace {

TEST(PropertyBagTest, KeysMatchWithoutRegardToCase) {
    const PropertyBag bag(QVariantMap{{"backcolor", 16744576}, {"ReButton", 0}});
    EXPECT_EQ(bag.readColor("BackColor", 4210752), 16744576u);
    EXPECT_FALSE(bag.readBool("rebutton", true));
}

TEST(PropertyBagTest, MissingKeysReadAsTheirDefaults) {
    const PropertyBag bag;
    EXPECT_TRUE(bag.readBool("Enabled", true));
    EXPECT_EQ(bag.readInt("ArrayStyle", 4), 4);
    EXPECT_EQ(bag.readString("Caption", "Button"), "Button");
    EXPECT_EQ(bag.readFloat("TitleHeight", 495), 495.0f);
}

TEST(PropertyBagTest, StoredBooleansAreMinusOneAndZero) {
    const PropertyBag bag(QVariantMap{{"a", -1}, {"b", 0}, {"c", true}});
    EXPECT_TRUE(bag.readBool("a", false));
    EXPECT_FALSE(bag.readBool("b", true));
    EXPECT_TRUE(bag.readBool("c", false));

    PropertyBag written;
    written.writeBool("Enabled", false, true);
    written.writeBool("Cancel", true, false);
    EXPECT_EQ(written.values(), (QVariantMap{{"Enabled", 0}, {"Cancel", -1}}));
}

TEST(PropertyBagTest, SystemColoursKeepTheirTopBit) {
    const PropertyBag bag(QVariantMap{{"CaptionColor", qlonglong{-2147483640}}});
    EXPECT_EQ(bag.readColor("captioncolor", 0), 0x80000008u);

    PropertyBag written;
    written.writeColor("CaptionColor", 0x80000008u, 0);
    EXPECT_EQ(PropertyBag(written.values()).readColor("CaptionColor", 0), 0x80000008u);
}

TEST(PropertyBagTest, ValuesEqualToTheirDefaultsAreNotWritten) {
    PropertyBag bag;
    bag.writeBool("Enabled", true, true);
    bag.writeString("Caption", "Button", "Button");
    bag.writeColor("BackColor", 16053492, 16053492);
    bag.writeInt("ArrayStyle", 4, 4);
    bag.writeFloat("TitleHeight", 495, 495);
    EXPECT_TRUE(bag.values().isEmpty());
}

TEST(PropertyBagTest, WritingAKeyReplacesItWhateverItsCase) {
    PropertyBag bag(QVariantMap{{"caption", "old"}});
    bag.writeString("Caption", "new", "Button");
    EXPECT_EQ(bag.values(), (QVariantMap{{"Caption", "new"}}));
    bag.writeString("CAPTION", "Button", "Button");
    EXPECT_TRUE(bag.values().isEmpty());
}

}  // namespace
