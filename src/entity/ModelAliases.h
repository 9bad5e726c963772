#pragma once
// Registers the wire alias of every record class of the model with
// rt::ClassRegistry (and in the model's record table). Safe to call again.

namespace model {

void registerModelAliases();

// One function per group of records, each in its own file; registerModelAliases
// calls them all.
void registerSessionAliases();   // entity/Session*.cpp
void registerBillAliases();      // entity/Bill*.cpp, dto/PosMasterDto.cpp
void registerMenuAliases();      // entity/MenuAliases.cpp: menu, cooking, timing, outlet
void registerCodeAliases();      // entity/CodeAliases.cpp: stations, printers, addresses, codes, options, rights
void registerReservationAliases(); // entity/ReservationAliases.cpp: reservations, tickets, vouchers, invoices
void registerMemberAliases();    // entity/MemberAliases.cpp: member cards, members, card accounts

} // namespace model
