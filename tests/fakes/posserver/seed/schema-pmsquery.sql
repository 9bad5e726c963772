-- The property-management query: the dates of a folio's stay, the sex, card
-- and occupation of a guest profile, the member behind a card, the folios
-- linked to a folio and the yearly catering sales of a card.
ALTER TABLE pms_folio ADD COLUMN arr VARCHAR(255);
ALTER TABLE pms_folio ADD COLUMN dep VARCHAR(255);
ALTER TABLE guest_profile ADD COLUMN sex VARCHAR(255);
ALTER TABLE guest_profile ADD COLUMN cardno VARCHAR(255);
ALTER TABLE guest_profile ADD COLUMN occupation VARCHAR(255);

CREATE TABLE pms_folio_link (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  master_accnt VARCHAR(255),
  accnt VARCHAR(255),
  relation VARCHAR(255),
  list_order INTEGER
);

CREATE TABLE pms_card_year_sale (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  card_id VARCHAR(255),
  year VARCHAR(255),
  fb_charge_ttl VARCHAR(255),
  fb_charge VARCHAR(255),
  fb_charge_surplus VARCHAR(255)
);
