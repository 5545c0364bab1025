/*
 * Checks how modules of one process share one unit-version registry. A client built from a process
 * id keeps the registry's address in a shared-memory slot named after that id. The first client to
 * call Obtain creates the registry and writes the slot, and later clients with the same id read
 * the same registry from it. After ShutDown a client's Obtain returns null, and the owning client
 * removes the slot unless the slot now holds another address. The client tests use a made-up id,
 * while the SupportUnits tests drive the real process registry through its start-up and shut-down
 * functions.
 */
#include "editcontrols/support/ModuleInstance.h"
#include "editcontrols/support/SharedMemory.h"
#include "editcontrols/support/SupportUnits.h"
#include "editcontrols/support/TMMFHandleList.h"
#include "editcontrols/support/TUnitVersioning.h"
#include "editcontrols/support/TUnitVersioningClient.h"
#include "editcontrols/support/UnitVersioning.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace skelda::editcontrols {
namespace {

// Above the largest process id Linux gives, and different for each test process, so that
// tests running side by side do not meet in the shared-memory names.
std::uint32_t FakeProcessId()
{
    // For example, process 1234 gets 5001234.
    return 5'000'000u + static_cast<std::uint32_t>(::getpid());
}

bool SharedObjectExists(const std::string& AName)
{
    // The client's names carry no leading slash, but shm_open wants one. Without O_CREAT the call
    // only opens an object that already exists, so a failure here is read as the slot being
    // absent.
    const int handle = ::shm_open(("/" + AName).c_str(), O_RDONLY, 0);
    if (handle < 0)
        return false;
    ::close(handle);
    return true;
}

// Maps the slot as one pointer-sized view, copies out the address stored in it and closes the view
// again. The Open result is not checked, so callers use this only while the slot exists.
std::uintptr_t SlotValue(TMMFHandleList& AHandles, const std::string& AName)
{
    void* view = nullptr;
    AHandles.Open(view, AName, sizeof(std::uintptr_t), FILE_MAP_ALL_ACCESS);
    std::uintptr_t value = 0;
    std::memcpy(&value, view, sizeof value);
    AHandles.Close(view);
    return value;
}

// The one unit record the tests register and count.
const TUnitVersionInfo kRecord{.RCSfile = "$URL: src/common/Alpha.pas $", .Revision = "$Revision: 1 $", .LogPath = "src/common"};

TEST(UnitVersioningClientTest, SlotAndMutexNamesCarryTheProcessId)
{
    TMMFHandleList handles;
    const TUnitVersioningClient client(4711, handles);
    EXPECT_EQ(client.SlotName(), "ShmNPA_UnitVersioning_4711");
    EXPECT_EQ(client.MutexName(), "MutexNPA_UnitVersioning_4711");
}

TEST(UnitVersioningClientTest, SecondModuleFindsTheFirstOnesRegistryAndOnlyTheOwnerClearsTheSlot)
{
    TMMFHandleList handles;
    // Both clients use the same id and handle list, as two modules of one process would.
    TUnitVersioningClient first(FakeProcessId(), handles);
    TUnitVersioningClient second(FakeProcessId(), handles);

    TUnitVersioning* registry = first.Obtain();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(second.Obtain(), registry);
    // The record is added through the second client and counted through the first, which shows
    // that they share one registry object.
    second.Obtain()->AddUnitInfo(ThisModuleInstance(), &kRecord);
    EXPECT_EQ(first.Obtain()->Count(), 1);

    // The second client did not create the registry, so its ShutDown leaves the slot and the
    // address in it untouched for the first client.
    second.ShutDown();
    EXPECT_EQ(second.Obtain(), nullptr);
    EXPECT_EQ(SlotValue(handles, first.SlotName()), reinterpret_cast<std::uintptr_t>(registry));
    EXPECT_EQ(first.Obtain(), registry);

    first.ShutDown();
    EXPECT_EQ(first.Obtain(), nullptr);
    EXPECT_FALSE(SharedObjectExists(first.SlotName()));
    // A new client with the same id finds no slot, so it builds a fresh, empty registry.
    TUnitVersioningClient third(FakeProcessId(), handles);
    EXPECT_EQ(third.Obtain()->Count(), 0);
}

TEST(UnitVersioningClientTest, OwnerLeavesASlotThatNoLongerHoldsItsRegistry)
{
    TMMFHandleList handles;
    TUnitVersioningClient owner(FakeProcessId(), handles);
    ASSERT_NE(owner.Obtain(), nullptr);
    void* slot = nullptr;
    // The owner's Obtain has already created the slot, so this Open joins the existing object
    // rather than making a new one.
    ASSERT_EQ(handles.Open(slot, owner.SlotName(), sizeof(std::uintptr_t), FILE_MAP_ALL_ACCESS),
              ERROR_ALREADY_EXISTS);
    TUnitVersioning other;
    const auto otherAddress = reinterpret_cast<std::uintptr_t>(&other);
    // Putting another registry's address into the slot stands for a slot that has since been taken
    // over.
    std::memcpy(slot, &otherAddress, sizeof otherAddress);

    owner.ShutDown();
    std::uintptr_t left = 0;
    std::memcpy(&left, slot, sizeof left);
    EXPECT_EQ(left, otherAddress);
    handles.Close(slot);
}

TEST(UnitVersioningClientTest, StaleSlotOfTheSameNameIsNeverRead)
{
    TMMFHandleList handles;
    TUnitVersioningClient client(FakeProcessId(), handles);
    // What a crashed process of the same id would have left.
    const std::string name = "/" + client.SlotName();
    // O_TRUNC and the write leave a full pointer's worth of leftover content before the client's
    // first Obtain.
    const int stale = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(stale, 0);
    const std::uintptr_t bogus = 0xDEADBEEF;
    ASSERT_EQ(::write(stale, &bogus, sizeof bogus), static_cast<ssize_t>(sizeof bogus));
    ::close(stale);

    // Obtain must build its own registry rather than return the leftover address, and the registry
    // it gives back has to take records.
    TUnitVersioning* registry = client.Obtain();
    ASSERT_NE(reinterpret_cast<std::uintptr_t>(registry), bogus);
    registry->AddUnitInfo(ThisModuleInstance(), &kRecord);
    EXPECT_EQ(registry->Count(), 1);
    client.ShutDown();
    EXPECT_FALSE(SharedObjectExists(client.SlotName()));
}

// The only test of this program that uses the process's own registry: afterwards it is shut
// down for good.
TEST(SupportUnitsTest, StartUpRegistersTheRecordsOnceAndShutDownEndsTheRegistry)
{
    const std::string slotName = "ShmNPA_UnitVersioning_" + std::to_string(::getpid());
    // The second StartUp registers nothing more: one module, and exactly as many records as
    // SupportUnitRecords lists.
    StartUpSupportUnits();
    StartUpSupportUnits();
    TUnitVersioning* registry = ObtainUnitVersionRegistry();
    ASSERT_NE(registry, nullptr);
    EXPECT_TRUE(SharedObjectExists(slotName));
    EXPECT_EQ(registry->ModuleCount(), 1);
    EXPECT_EQ(registry->Modules(0)->Instance(), ThisModuleInstance());
    EXPECT_EQ(registry->Count(), static_cast<int>(SupportUnitRecords().size()));
    EXPECT_EQ(registry->Count(), 27);
    EXPECT_EQ(registry->FindUnit("KclResources.pas")->Revision(), "3266");
    EXPECT_EQ(registry->FindUnit("KclBase.pas")->Revision(), "3336");
    EXPECT_EQ(registry->FindUnit("KclMime.pas")->Revision(), "2921");
    EXPECT_EQ(registry->IndexOf("KclMime.pas"), 26);
    EXPECT_EQ(SupportOsRelease(), os7);

    // Removing by module instance empties the registry, and AddUnitVersion then works on it again.
    RemoveModuleUnitVersions(ThisModuleInstance());
    EXPECT_EQ(registry->Count(), 0);
    AddUnitVersion(ThisModuleInstance(), &kRecord);
    EXPECT_EQ(registry->Count(), 1);

    // A second ShutDown is harmless. Afterwards AddUnitVersion is ignored and StartUp brings no
    // registry back.
    ShutDownSupportUnits();
    ShutDownSupportUnits();
    EXPECT_EQ(ObtainUnitVersionRegistry(), nullptr);
    EXPECT_FALSE(SharedObjectExists(slotName));
    AddUnitVersion(ThisModuleInstance(), &kRecord);
    StartUpSupportUnits();
    EXPECT_EQ(ObtainUnitVersionRegistry(), nullptr);
}

TEST(SupportUnitsTest, ProgramThatEndsWithoutShuttingDownExitsCleanly)
{
    // In the threadsafe style the child process re-runs the test binary for this test alone, so it
    // starts with its own registry and is unaffected by the earlier test's shutdown. The child
    // must exit with code 0 after a StartUp with no ShutDown, and its error output is not matched.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StartUpSupportUnits();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace skelda::editcontrols
