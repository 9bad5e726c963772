-- The electronic-invoice service's invoice titles (companies invoiced
-- before), the member cards' chip numbers of the generic list service, and
-- the invoices issued by item for a bill.
CREATE TABLE ferrow_invoice_title (
  id INTEGER PRIMARY KEY,
  customer_name VARCHAR(255),
  customer_taxpayer_id VARCHAR(255),
  customer_address VARCHAR(255),
  customer_phone VARCHAR(255),
  customer_bank VARCHAR(255),
  customer_bank_account VARCHAR(255)
);
CREATE TABLE member_chipno (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  card_no VARCHAR(255),
  chip_no VARCHAR(255)
);
-- the kitchen tickets as the kitchen-message pop-up reads them: the bill
-- line, the dish's category, when it was ordered, last hurried and crossed
-- off, and the ticket type marked to print again
ALTER TABLE pos_dishcard ADD COLUMN detail_id VARCHAR(255);
ALTER TABLE pos_dishcard ADD COLUMN p_sort VARCHAR(255);
ALTER TABLE pos_dishcard ADD COLUMN time0 DATETIME;
ALTER TABLE pos_dishcard ADD COLUMN time1 DATETIME;
ALTER TABLE pos_dishcard ADD COLUMN time2 DATETIME;
ALTER TABLE pos_dishcard ADD COLUMN replay VARCHAR(255);
