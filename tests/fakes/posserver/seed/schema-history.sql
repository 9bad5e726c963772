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
-- the invoice categories a bill's lines are invoiced under (by the lines'
-- dish category), the invoices issued and their items
CREATE TABLE ferrow_invoice_category (
  id INTEGER PRIMARY KEY,
  code VARCHAR(255),
  descript VARCHAR(255),
  sort_codes VARCHAR(255),
  commission VARCHAR(255)
);
CREATE TABLE ferrow_invoice (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  pos_accnt VARCHAR(255),
  biz_date VARCHAR(255),
  is_ele VARCHAR(255),
  company VARCHAR(255),
  taxpayer_id VARCHAR(255),
  address VARCHAR(255),
  bank VARCHAR(255)
);
CREATE TABLE ferrow_invoice_item (
  id INTEGER PRIMARY KEY,
  invoice_id INTEGER,
  pos_accnt VARCHAR(255),
  item_code VARCHAR(255),
  item_desc VARCHAR(255),
  quantity VARCHAR(255),
  invoice_money VARCHAR(255)
);
